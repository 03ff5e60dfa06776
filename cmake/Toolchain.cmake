if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Fizzwick needs Clang 16 or newer. GCC 12 destroys temporaries inside a co_await twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(FIZZWICK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
set(FIZZWICK_OPTIMISATION -O1 CACHE STRING "Optimisation of game code")
set(FIZZWICK_ENGINE_OPTIMISATION -O2 CACHE STRING "Optimisation of the engine and the bake")

# Without fused multiply-adds, the same seed and touches give the same game on every processor.
add_compile_options(${FIZZWICK_OPTIMISATION} -gline-tables-only -ffp-contract=off
                    -Wall -Wextra -Werror -Wno-missing-field-initializers -fno-caret-diagnostics)
add_link_options(LINKER:--as-needed)

if(FIZZWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Precompiled headers can only be cached when they carry no time stamps.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
