# Every folder is a component, built in two flavours:
#   NAME          as it goes into the firmware; also linked into build tools and benchmarks
#   NAME_checked  under the sanitizers, for host tests and fuzzing

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(GENERATED ${CMAKE_BINARY_DIR}/generated)
set(SCRIPTS ${CMAKE_SOURCE_DIR}/scripts)
set(PYTHON /usr/bin/python3 -B)
file(MAKE_DIRECTORY ${GENERATED})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Whatever generates a header adds itself to this; no source is compiled before it.
add_custom_target(generated_headers)

include_directories(${CMAKE_SOURCE_DIR} ${GENERATED})
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fPIE)
if(NOT FUZZING)
  # The last four misfire on the standard containers in g++ 12.
  add_compile_options(-Werror -fpch-preprocess
    -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()

add_library(firmware_flavour INTERFACE)
target_compile_options(firmware_flavour INTERFACE
  $<$<NOT:$<BOOL:$<TARGET_PROPERTY:BUILT_FOR_SPEED>>>:-Os>
  -g1 -mno-red-zone -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-stack-protector
  -fno-math-errno -fcf-protection=none -U_FORTIFY_SOURCE -ffunction-sections -fdata-sections)

set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
add_library(checked_flavour INTERFACE)
target_compile_options(checked_flavour INTERFACE -g1 -fno-exceptions ${sanitizers})
target_compile_definitions(checked_flavour INTERFACE _GLIBCXX_ASSERTIONS)
target_link_options(checked_flavour INTERFACE ${sanitizers} -fuse-ld=mold)
if(FUZZING)
  target_compile_options(checked_flavour INTERFACE -O1 -fsanitize=fuzzer-no-link)
endif()

# Parsing the standard headers is half of most compilations, so each flavour does it once.
file(CONFIGURE OUTPUT ${GENERATED}/empty.cpp CONTENT "")
function(add_precompiled_headers name flavour)
  add_library(${name}_headers OBJECT EXCLUDE_FROM_ALL ${GENERATED}/empty.cpp)
  target_link_libraries(${name}_headers PRIVATE ${flavour})
  target_precompile_headers(${name}_headers PRIVATE
    <algorithm> <array> <cstring> <deque> <functional> <memory> <optional> <span> <string> <variant>
    <vector> ${ARGN})
endfunction()

add_precompiled_headers(firmware_flavour firmware_flavour)
add_precompiled_headers(checked_flavour checked_flavour)

# For a library with hot loops, at the price of the precompiled headers.
function(optimise_for_speed target level)
  target_compile_options(${target} PRIVATE ${level})
  set_target_properties(${target} PROPERTIES BUILT_FOR_SPEED ON DISABLE_PRECOMPILE_HEADERS ON)
endfunction()

# The static archive of a packaged library, as the target NAME.
function(add_packaged_library name archive package)
  find_library(${name}_archive ${archive})
  if(NOT ${name}_archive)
    message(FATAL_ERROR "${archive} is missing: install ${package}")
  endif()
  add_library(${name} STATIC IMPORTED)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION ${${name}_archive} INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

add_packaged_library(zlib libz.a zlib1g-dev)
add_packaged_library(lzma liblzma.a liblzma-dev)
add_packaged_library(bearssl libbearssl.a libbearssl-dev)
add_packaged_library(png libpng16.a libpng-dev zlib)
add_packaged_library(freetype libfreetype.a libfreetype-dev png zlib)
target_include_directories(freetype SYSTEM INTERFACE /usr/include/freetype2)

# The sources below the current folder, less those whose path matches one of the patterns.
function(glob_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  foreach(pattern ${ARGN})
    list(FILTER sources EXCLUDE REGEX ${pattern})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library that may have no sources yet.
function(add_flavoured_library name flavour)
  add_library(${name} STATIC EXCLUDE_FROM_ALL ${GENERATED}/empty.cpp ${ARGN})
  target_link_libraries(${name} PUBLIC ${flavour})
  target_precompile_headers(${name} REUSE_FROM ${flavour}_headers)
  add_dependencies(${name} generated_headers)
endfunction()

# The component that a folder makes: engine/core makes engine_core.
function(component_of result folder)
  string(REPLACE / _ component ${folder})
  set(${result} ${component} PARENT_SCOPE)
endfunction()

# LAYERS, the folders of layers.txt in its order, and for each component NAME_BUILDS_ON, the
# components that it builds on. The inputs that a folder builds on are the board's files, which the
# generated headers are made from, and no components.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/layers.txt)
file(STRINGS ${CMAKE_SOURCE_DIR}/layers.txt layer_lines REGEX "^[a-z]")
set(LAYERS)
set(inputs)
foreach(line ${layer_lines})
  string(REGEX REPLACE ":.*" "" line "${line}")
  string(REGEX MATCHALL "[^ \t]+" folders "${line}")
  list(POP_FRONT folders folder)
  if(folder STREQUAL "input")
    list(POP_FRONT folders input)
    list(APPEND inputs ${input})
    continue()
  endif()
  if(inputs)
    list(REMOVE_ITEM folders ${inputs})
  endif()
  list(APPEND LAYERS ${folder})
  component_of(component ${folder})
  list(TRANSFORM folders REPLACE / _)
  set(${component}_BUILDS_ON ${folders})
endforeach()

# add_component(NAME [USES component...] [LIBRARIES packaged...] [EXCLUDE pattern...]
#               [SOURCES generated...])
# Takes every source below the current folder but an image's image_main.cpp. The component of a
# layer is named after its folder and uses what layers.txt says that it builds on.
function(add_component name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES;EXCLUDE;SOURCES")
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder IN_LIST LAYERS)
    component_of(component ${folder})
    if(NOT name STREQUAL component OR arg_USES)
      message(FATAL_ERROR "${folder}/ makes the component ${component}, "
        "which uses what layers.txt says that it builds on")
    endif()
    set(arg_USES ${${component}_BUILDS_ON})
  endif()
  glob_sources(sources "image_main\\.cpp$" ${arg_EXCLUDE})
  add_flavoured_library(${name} firmware_flavour ${sources} ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_LIBRARIES})

  list(TRANSFORM arg_USES APPEND _checked)
  add_flavoured_library(${name}_checked checked_flavour ${sources} ${arg_SOURCES})
  target_link_libraries(${name}_checked PUBLIC ${arg_USES} ${arg_LIBRARIES})
endfunction()
