# Compiler and linker settings shared by every target.

option(JOLVAK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Where the baker writes pictures, fonts and sounds: beside the library.
set(JOLVAK_RESOURCE_DIR ${CMAKE_BINARY_DIR}/bin/resources)
# Where the baker writes the tables of what the font draws and of what it draws alike, which state/ compiles.
set(JOLVAK_INK_TABLE ${CMAKE_BINARY_DIR}/generated/state/util/text_ink_table.cpp)
set(JOLVAK_LOOK_ALIKE_TABLE ${CMAKE_BINARY_DIR}/generated/state/util/look_alike_table.cpp)

# Tables leave out trailing members on purpose. Game rules compare floats exactly, so no fused maths.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -ffp-contract=off -fPIC)

# When it optimises, g++ 12 raises these two on sound uses of std::string.
add_compile_options("$<$<CONFIG:Release>:-Wno-restrict;-Wno-stringop-overflow>")

if(JOLVAK_SANITIZE)
    set(JOLVAK_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${JOLVAK_SANITIZERS})
    add_link_options(${JOLVAK_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share results, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
