# Fails the build when a library includes from one above it, or a wrapped library's header leaves the engine.

function(forbid folders pattern)
    list(TRANSFORM folders PREPEND "${SRC}/")
    list(TRANSFORM folders APPEND "/*")
    file(GLOB_RECURSE files ${folders})
    foreach(file IN LISTS files)
        file(STRINGS ${file} offending REGEX "^#include ${pattern}")
        if(offending)
            message(SEND_ERROR "${file} may not have ${offending}")
        endif()
    endforeach()
endfunction()

set(game "game|screens|tutorial|tournament|app")
set(wrapped "<(SDL|gif_lib|GLES|EGL|ft2build|freetype|AL/|bt|Bullet|pugixml|curl/|openssl/|jni)")

forbid("engine" "\"(framework|${game})/")
forbid("framework" "(\"(${game})/|${wrapped})")
forbid("game;screens;tutorial;tournament;app" "${wrapped}")
