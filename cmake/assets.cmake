# Turns assets/ into the library of sprite and sound names, and into the folder `data` beside the executable.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(assets_dir ${PROJECT_SOURCE_DIR}/assets)
set(gathered_dir ${PROJECT_BINARY_DIR}/gathered)
set(data_dir ${PROJECT_BINARY_DIR}/data)

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${assets_dir}/art/*.py ${assets_dir}/art/*.svg ${assets_dir}/art/*.txt)
file(GLOB_RECURSE recordings CONFIGURE_DEPENDS ${assets_dir}/sound/*.ogg)
file(GLOB_RECURSE shipped_texts CONFIGURE_DEPENDS ${assets_dir}/*.json ${assets_dir}/cutscenes/* ${assets_dir}/privacy/*)

set(names ${gathered_dir}/generated/sprites.cpp ${gathered_dir}/generated/sounds.cpp)
add_custom_command(OUTPUT ${gathered_dir}/gathered.stamp
    BYPRODUCTS ${names} ${gathered_dir}/generated/sprites.h ${gathered_dir}/generated/sounds.h
               ${gathered_dir}/generated/art_tables.h
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/bake/gather.py ${gathered_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${gathered_dir}/gathered.stamp
    DEPENDS ${art_sources} ${recordings} tools/bake/gather.py tools/bake/sources.py
    COMMENT "Gathering the art and naming the assets")
add_custom_target(gather_assets DEPENDS ${gathered_dir}/gathered.stamp)

add_library(asset_names STATIC ${names})
add_dependencies(asset_names gather_assets)
target_include_directories(asset_names PUBLIC ${gathered_dir} ${PROJECT_SOURCE_DIR}/src)

if(NOT EMSCRIPTEN)
    add_custom_command(OUTPUT ${gathered_dir}/baked.stamp
        COMMAND bake pages ${gathered_dir}/sheets ${BRINDLECART_ART_CACHE} ${data_dir}/art
        COMMAND bake picture ${data_dir}/icon.png 4 < ${gathered_dir}/icon.svg
        COMMAND ${CMAKE_COMMAND} -E touch ${gathered_dir}/baked.stamp
        DEPENDS bake ${gathered_dir}/gathered.stamp
        COMMENT "Baking the atlas pages")

    string(JOIN "|" shipped_files ${recordings} ${shipped_texts})
    file(CONFIGURE OUTPUT ${gathered_dir}/shipped.txt CONTENT "${shipped_files}") # so that a removed file counts too
    # The privacy pages carry the game's icon beside them, wherever they are put.
    add_custom_command(OUTPUT ${gathered_dir}/copied.stamp
        COMMAND ${CMAKE_COMMAND} -Dfrom=${assets_dir} -Dto=${data_dir} -P ${PROJECT_SOURCE_DIR}/cmake/copy_assets.cmake
        COMMAND ${CMAKE_COMMAND} -E copy ${data_dir}/icon.png ${data_dir}/privacy/icon.png
        COMMAND ${CMAKE_COMMAND} -E touch ${gathered_dir}/copied.stamp
        DEPENDS ${recordings} ${shipped_texts} ${gathered_dir}/shipped.txt ${gathered_dir}/baked.stamp
        COMMENT "Copying sounds, scenes and texts")

    add_custom_target(game_data ALL DEPENDS ${gathered_dir}/baked.stamp ${gathered_dir}/copied.stamp)
    add_dependencies(game_data gather_assets)
endif()
