# Fails the build when a library includes from one above it, or a wrapped library's header leaves the folder that
# wraps it.

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)

# confine(HEADERS PLACES): includes that begin like HEADERS may stand only in files whose path begins like PLACES.
function(confine headers places)
    list(FILTER files EXCLUDE REGEX "^(${places})")
    foreach(file IN LISTS files)
        file(STRINGS ${SRC}/${file} offending REGEX "^#include [<\"](${headers})")
        if(offending)
            message(SEND_ERROR "src/${file} may not have ${offending}")
        endif()
    endforeach()
endfunction()

set(game "(game|screens|tutorial|tournament|app)/")
confine("${game}" "${game}")
confine("framework/" "framework/|${game}")

# Only source files, so that no header of ours passes the library on.
set(source "[^.]*\\.cpp$")
confine("SDL" "engine/(platform|render|audio)/${source}")
confine("gif_lib|iconv|curl/|openssl/" "engine/platform/${source}")
confine("ft2build|freetype/" "engine/ui/text/${source}")
confine("bt|Bullet|LinearMath/" "engine/physics/${source}")
confine("pugixml" "engine/scene/${source}")

# These two folders name the library's types in their headers, which are confined in their turn.
confine("GLES|EGL/" "engine/render/gl/")
confine("engine/render/gl/" "engine/render/(gl/|${source})")
confine("jni\\.h|engine/platform/jni/" "engine/platform/jni/")
