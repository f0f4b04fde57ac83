# The `assets` target fills <build>/assets: a mirror of assets/, the two fonts, and the rendered sounds.
set(BUILT_ASSETS ${PROJECT_BINARY_DIR}/assets)

set(font_folders /usr/share/fonts /usr/local/share/fonts)
set(font_subfolders opentype/league-spartan truetype/league-spartan truetype/wqy wenquanyi/wqy-microhei OTF TTF)
find_file(LATIN_FONT LeagueSpartan-Bold.otf PATHS ${font_folders} PATH_SUFFIXES ${font_subfolders} REQUIRED)
find_file(CHINESE_FONT wqy-microhei.ttc PATHS ${font_folders} PATH_SUFFIXES ${font_subfolders} REQUIRED)
configure_file(${LATIN_FONT} ${BUILT_ASSETS}/Fonts/Latin.otf COPYONLY)
configure_file(${CHINESE_FONT} ${BUILT_ASSETS}/Fonts/Chinese.ttc COPYONLY)

add_custom_target(assets ALL COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/assets -DTO=${BUILT_ASSETS}
                                     -P ${PROJECT_SOURCE_DIR}/cmake/MirrorAssets.cmake)
