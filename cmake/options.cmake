if(EMSCRIPTEN)
    set(host_platform browser)
elseif(WIN32)
    set(host_platform windows)
elseif(APPLE)
    set(host_platform macos)
else()
    set(host_platform linux)
endif()

set(BRINDLECART_PLATFORM ${host_platform} CACHE STRING "The platform class that the game is built for")
set_property(CACHE BRINDLECART_PLATFORM PROPERTY STRINGS
    windows macos linux playstation_4 playstation_5 nintendo_switch xbox_one xbox_series browser android ios)
set(BRINDLECART_PRIVACY_HOST "" CACHE STRING "The host of the privacy policy pages, if not the copies installed with the game")
set(BRINDLECART_ART_CACHE ${PROJECT_SOURCE_DIR}/build/art-cache CACHE PATH "Baked pages, which builds may share")
set(BRINDLECART_BAKED_DATA ${PROJECT_SOURCE_DIR}/build/release/data CACHE PATH "The data for the browser build")
option(BRINDLECART_TESTS "Build the tests" ON)
option(BRINDLECART_WARNINGS_AS_ERRORS "Fail on a compiler warning" OFF)

include(GNUInstallDirs)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave members to their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(BRINDLECART_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

find_program(ccache_program ccache)
if(ccache_program)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_program})
endif()

if(EMSCRIPTEN)
    add_compile_options(-fwasm-exceptions)
    add_link_options(-fwasm-exceptions)
    include(cmake/web_libraries.cmake)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(stb REQUIRED IMPORTED_TARGET GLOBAL stb)
endif()
