# Helpers that turn a folder into a target, so that adding a source file never needs a
# CMake edit: every .cpp below the folder is part of the target.

# Flags for our own code: warnings on, errors in the sanitized build.
function(pellora_own_code target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(PELLORA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Coverage for the fuzzer: libraries are where the readers under test live, so every library
# of ours (also those a folder's own CMakeLists.txt makes) reports its edges in a fuzz build.
function(pellora_fuzz_coverage target)
    if(PELLORA_FUZZ)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# pellora_add_library(NAME DIR [DEPS ...]): a static library from every .cpp below DIR
# (an interface library while the folder has no sources yet).
function(pellora_add_library name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARGN})
        pellora_own_code(${name})
        pellora_fuzz_coverage(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# Compile definitions that every user of a pellora_add_library target sees.
function(pellora_public_definitions target)
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        target_compile_definitions(${target} INTERFACE ${ARGN})
    else()
        target_compile_definitions(${target} PUBLIC ${ARGN})
    endif()
endfunction()
