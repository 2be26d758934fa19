# How every target is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -fno-semantic-interposition)
add_link_options(-fuse-ld=gold)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all -Werror)

option(PARTYDAY_SANITIZE "Check addresses and undefined behaviour while running" OFF)
if(PARTYDAY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)

    # What the address sanitizer is told in every program that we build or launch with it.
    # intercept_tls_get_addr=0: this compiler's sanitizer, keeping its own record of dynamic TLS,
    # can take a block of today's glibc for one with an older glibc's header. It then reads two of
    # the block's words as an address range and crashes scanning that range in the leak check at
    # exit ("Tracer caught signal 11"). The record is not needed: glibc takes those blocks from
    # malloc, and the leak check reaches them from each thread's own TLS like any other block.
    set(PARTYDAY_ASAN_OPTIONS intercept_tls_get_addr=0)

    # The options reach a program through a function of its own, which the sanitizer looks for in
    # the executable. Every executable is linked with this object, whatever it calls: an archive
    # member would be left out of a program that calls nothing in it.
    add_library(sanitizer_options OBJECT ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
    target_compile_definitions(sanitizer_options
        PRIVATE PARTYDAY_ASAN_OPTIONS="${PARTYDAY_ASAN_OPTIONS}")
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizer_options>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Sets `result` to every C++ source below the given folders.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
