# Strings, embedded files and build settings: what the build turns into headers.

# add_string_packages(NAME FOLDER) compiles FOLDER/<language>/<topic>.strings into ${GENERATED}/:
#   NAME/<topic>.h  the ids, in namespace NAME
#   NAME.hii        the string packages of all languages, without a package list header
#   NAME.chars      every character used, for the fonts
# The target NAME_packages builds them.
function(add_string_packages name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*/*.strings)
  file(GLOB topics CONFIGURE_DEPENDS RELATIVE ${folder}/en-US ${folder}/en-US/*.strings)
  list(TRANSFORM topics REPLACE "(.*)\\.strings" "${GENERATED}/${name}/\\1.h")
  set(base ${GENERATED}/${name})
  add_custom_command(OUTPUT ${base}.hii ${base}.chars ${topics}
    COMMAND ${PYTHON} ${SCRIPTS}/compile_strings.py ${folder} ${base}
    DEPENDS ${SCRIPTS}/compile_strings.py ${sources}
    COMMENT "Compiling ${name}")
  add_custom_target(${name}_packages DEPENDS ${base}.hii)
  add_dependencies(generated_headers ${name}_packages)
endfunction()

# embed_file(COMPONENT FUNCTION FILE [TARGET...]) links FILE into a component of the current folder.
# "embedded/FUNCTION.h" declares `Bytes embedded::FUNCTION()`. Name the targets that make FILE if it
# is generated in another folder.
function(embed_file component function file)
  set(base ${GENERATED}/embedded/${function})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/embedded.h.in ${base}.h @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/embedded.cpp.in ${base}.cpp @ONLY)
  # Not through the compiler cache, which would not see the file change.
  add_custom_command(OUTPUT ${base}.o
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -O2 -fPIE -mno-red-zone -I${CMAKE_SOURCE_DIR}
      -I${GENERATED} -c ${base}.cpp -o ${base}.o
    DEPENDS ${base}.cpp ${file} ${ARGN}
    COMMENT "Embedding ${function}")
  add_custom_target(embed_${function} DEPENDS ${base}.o)
  foreach(target ${component} ${component}_checked)
    target_sources(${target} PRIVATE ${base}.o)
    add_dependencies(${target} embed_${function})
  endforeach()
endfunction()

# build_setting(TYPE NAME DEFAULT DESCRIPTION) becomes the CMake variable NAME and the constant
# build_settings::kNAME of "build_settings.h". TYPE is NUMBER, TEXT, ASCII or GUID. To change one:
#   cmake -B build -D<NAME>=<value>
function(build_setting type name default description)
  if(NOT DEFINED ${name})
    set(${name} "${default}")
  endif()
  set(${name} "${${name}}" PARENT_SCOPE)
  set(NUMBER "unsigned k${name} = ${${name}}")
  set(TEXT "char16_t k${name}[] = u\"${${name}}\"")
  set(ASCII "char k${name}[] = \"${${name}}\"")
  set(GUID "Guid k${name}{\"${${name}}\"}")
  set_property(GLOBAL APPEND_STRING PROPERTY build_settings
    "\n// ${description}\ninline constexpr ${${type}};\n")
endfunction()

function(finish_build_settings)
  get_property(settings GLOBAL PROPERTY build_settings)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/build_settings.h.in ${GENERATED}/build_settings.h @ONLY)
endfunction()

# add_forms(FOLDER...) compiles every NAME.forms below the folders into "forms/NAME.h", and the ids
# of its forms and questions alone into "forms/NAME_ids.h".
function(add_forms)
  list(TRANSFORM ARGN APPEND /*.forms OUTPUT_VARIABLE source_patterns)
  list(TRANSFORM ARGN APPEND /*.inc OUTPUT_VARIABLE insert_patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_patterns})
  file(GLOB_RECURSE inserts CONFIGURE_DEPENDS ${insert_patterns})
  file(GLOB compiler ${SCRIPTS}/forms/*.py ${SCRIPTS}/compile_forms.py)
  set(headers)
  foreach(source ${sources})
    cmake_path(GET source STEM name)
    list(APPEND headers ${GENERATED}/forms/${name}.h)
    add_custom_command(OUTPUT ${GENERATED}/forms/${name}.h ${GENERATED}/forms/${name}_ids.h
      COMMAND ${PYTHON} ${SCRIPTS}/compile_forms.py ${source} ${GENERATED}/forms/${name}.h
      DEPENDS ${source} ${inserts} ${compiler}
      COMMENT "Compiling ${name}.forms")
  endforeach()
  add_custom_target(forms_headers DEPENDS ${headers})
  add_dependencies(generated_headers forms_headers)
endfunction()
