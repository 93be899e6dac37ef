# The browser compiler cannot link the machine's libraries, so it builds stb itself. It is shown only those of the
# machine's headers that it needs, since the others would clash with its own.
set(borrowed_dir ${PROJECT_BINARY_DIR}/borrowed)
file(MAKE_DIRECTORY ${borrowed_dir})
find_path(stb_home stb/stb_vorbis.h PATHS /usr/include /usr/local/include REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_path(nlohmann_home nlohmann/json.hpp PATHS /usr/include /usr/local/include REQUIRED NO_CMAKE_FIND_ROOT_PATH)
foreach(library stb nlohmann)
    file(CREATE_LINK ${${library}_home}/${library} ${borrowed_dir}/${library} SYMBOLIC)
endforeach()

file(CONFIGURE OUTPUT ${borrowed_dir}/stb.c CONTENT [[
#include <stb_vorbis.h>
]])
add_library(web_libraries STATIC ${borrowed_dir}/stb.c)
target_compile_options(web_libraries PRIVATE -w)
target_include_directories(web_libraries SYSTEM PUBLIC ${borrowed_dir} ${borrowed_dir}/stb)
target_link_options(web_libraries INTERFACE -lopenal -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
