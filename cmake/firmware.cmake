# UEFI images, and the reference board's flash that carries them.

set(FIRMWARE ${CMAKE_BINARY_DIR}/firmware)
set(STOCK_CODE /usr/share/OVMF/OVMF_CODE_4M.fd CACHE FILEPATH "The packaged firmware's code flash")
set(STOCK_VARS /usr/share/OVMF/OVMF_VARS_4M.fd CACHE FILEPATH "Its empty variable flash")
set(UPDATE_KEY ${CMAKE_BINARY_DIR}/update_key.pem CACHE FILEPATH
  "The RSA-2048 key that signs updates; made if it is missing. Never commit it.")
file(MAKE_DIRECTORY ${FIRMWARE})

# The sections that are not programs. The host fake serves them too, from files.txt.
add_custom_target(firmware_data)
add_custom_target(firmware_programs)

# add_efi_image(NAME OUTPUT file [APPLICATION] SOURCES source... USES component...
#               [HII_GUID guid HII_PACKAGES file])
# One of the sources defines ImageMain. The target NAME builds the PE32+ file.
function(add_efi_image name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "APPLICATION" "OUTPUT;HII_GUID;HII_PACKAGES" "SOURCES;USES")
  set(script ${CMAKE_SOURCE_DIR}/platform/runtime/image.ld)
  add_executable(${name}.elf EXCLUDE_FROM_ALL ${arg_SOURCES})
  target_link_libraries(${name}.elf PRIVATE platform_runtime ${arg_USES} platform)
  target_link_options(${name}.elf PRIVATE
    -static-pie -nostdlib -T ${script} LINKER:--gc-sections,--build-id=none,-z,norelro)
  set_target_properties(${name}.elf PROPERTIES LINK_DEPENDS ${script})
  add_dependencies(${name}.elf generated_headers)

  set(options)
  if(arg_APPLICATION)
    list(APPEND options --application)
  endif()
  if(arg_HII_PACKAGES)
    list(APPEND options --hii ${arg_HII_GUID} ${arg_HII_PACKAGES})
  endif()
  add_custom_command(OUTPUT ${arg_OUTPUT}
    COMMAND ${PYTHON} ${SCRIPTS}/elf_to_pe.py $<TARGET_FILE:${name}.elf> ${arg_OUTPUT} ${options}
    DEPENDS ${name}.elf ${SCRIPTS}/elf_to_pe.py ${arg_HII_PACKAGES}
    COMMENT "Converting ${name}")
  add_custom_target(${name} DEPENDS ${arg_OUTPUT})
endfunction()

# add_firmware_section(FILE_GUID KIND VALUE [TARGET...]) adds a section to a file of the flash:
#   driver, application  VALUE is a PE32+ file
#   raw                  VALUE is any file
#   freeform             VALUE is a file that begins with the section's subtype GUID
#   needs                VALUE is the comma-separated protocols that the driver waits for
# Name the targets that make VALUE if it is generated in another folder.
function(add_firmware_section guid kind value)
  set_property(GLOBAL APPEND_STRING PROPERTY firmware_sections "${guid} ${kind} ${value}\n")
  if(kind STREQUAL needs)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY firmware_inputs ${value})
  set(makers ${ARGN})
  if(NOT makers)
    string(MAKE_C_IDENTIFIER "section_${guid}_${kind}_${value}" makers)
    add_custom_target(${makers} DEPENDS ${value})
  endif()
  if(kind MATCHES "driver|application")
    add_dependencies(firmware_programs ${makers})
  else()
    add_dependencies(firmware_data ${makers})
  endif()
endfunction()

function(finish_firmware)
  get_property(sections GLOBAL PROPERTY firmware_sections)
  get_property(inputs GLOBAL PROPERTY firmware_inputs)
  file(CONFIGURE OUTPUT ${FIRMWARE}/files.txt CONTENT "${sections}")
  list(APPEND inputs
    ${SCRIPTS}/pack_flash.py ${SCRIPTS}/firmware_volume.py ${FIRMWARE}/files.txt ${STOCK_CODE})
  add_custom_command(OUTPUT ${FIRMWARE}/code.fd ${FIRMWARE}/vars.fd
    COMMAND ${PYTHON} ${SCRIPTS}/pack_flash.py ${STOCK_CODE} ${FIRMWARE}/code.fd ${FIRMWARE}/files.txt
    COMMAND ${PYTHON} ${SCRIPTS}/copy_variable_flash.py ${STOCK_VARS} ${FIRMWARE}/vars.fd
    DEPENDS ${inputs} ${STOCK_VARS} ${SCRIPTS}/copy_variable_flash.py
    COMMENT "Packing the flash")
  math(EXPR next_version "${FirmwareVersion} + 1")
  add_custom_command(OUTPUT ${FIRMWARE}/update.cap
    COMMAND ${PYTHON} ${SCRIPTS}/pack_flash.py ${STOCK_CODE} ${FIRMWARE}/update.cap ${FIRMWARE}/files.txt
      --version ${next_version} --capsule ${BoardModel} ${UPDATE_KEY}
    DEPENDS ${inputs} ${SCRIPTS}/capsule.py
    COMMENT "Packing the update" VERBATIM)
  add_custom_target(flash DEPENDS ${FIRMWARE}/code.fd ${FIRMWARE}/update.cap)
  add_dependencies(flash firmware_data firmware_programs)
  add_dependencies(firmware flash)
endfunction()

# Everything in build/firmware/, and with that what ./dev run needs besides.
add_custom_target(firmware ALL)
add_custom_target(machine)
add_dependencies(machine firmware)
