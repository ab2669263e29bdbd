option(VELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELMORA_FUZZ "Build only the libFuzzer programs of the readers, with clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    # With paths made relative, every checkout shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Leaving fields of a designated initialiser to their defaults is the point of having one.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)  # GCC 12 reports `"text" + std::string` as overlapping (its bug 105329)
endif()

# The rules compare floats exactly, so a multiply and an add must round twice on every processor.
add_compile_options(-ffp-contract=off)

if(VELMORA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-fno-omit-frame-pointer)
    add_compile_options(-Wno-maybe-uninitialized)  # instrumented library code sets it off for no reason
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VELMORA_FUZZ)
    # Every library is instrumented for the fuzzer's coverage; only the fuzz programs link its main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-fno-omit-frame-pointer)
    # The code asks for AddressSanitizer as GCC announces it; clang 14 does not announce it so.
    add_compile_definitions(__SANITIZE_ADDRESS__=1)
    add_link_options(-fsanitize=address,undefined)
endif()
