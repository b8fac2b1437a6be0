# Targets made of all the sources under some folders.

# Only other people's headers are precompiled: they never change, and they are most of what each source reads.
set(LANTERN_COMMON_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <string> <string_view>
    <unordered_map> <utility> <vector> <fmt/core.h>)

function(lantern_add_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(NOT sources)
        set(sources "${CMAKE_CURRENT_BINARY_DIR}/empty.cpp")
        file(CONFIGURE OUTPUT "${sources}" CONTENT "")
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    target_sources(${target} PRIVATE ${sources})
endfunction()

function(lantern_library target kind)
    add_library(${target} ${kind})
    lantern_add_sources(${target} ${ARGN})
    target_precompile_headers(${target} PRIVATE ${LANTERN_COMMON_HEADERS})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME lantern-${target})
endfunction()

# A build under AddressSanitizer gives each program the sanitizers' settings.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "-fsanitize=([a-z,-]+,)?address")
    set(LANTERN_SANITIZER_OPTIONS "${PROJECT_SOURCE_DIR}/platform/sanitizer/SanitizerOptions.cpp")
endif()

function(lantern_program target)
    add_executable(${target})
    lantern_add_sources(${target} ${ARGN})
    if(LANTERN_SANITIZER_OPTIONS)
        target_sources(${target} PRIVATE "${LANTERN_SANITIZER_OPTIONS}")
        set_source_files_properties("${LANTERN_SANITIZER_OPTIONS}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()
