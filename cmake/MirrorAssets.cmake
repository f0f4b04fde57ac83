# Copies FROM into TO, and removes what has since left FROM. Fonts and rendered sounds come from elsewhere.
file(GLOB_RECURSE built RELATIVE ${TO} ${TO}/*)
list(FILTER built EXCLUDE REGEX "^Fonts/|\\.wav$")
foreach(file IN LISTS built)
    if(NOT EXISTS ${FROM}/${file})
        file(REMOVE ${TO}/${file})
    endif()
endforeach()
file(COPY ${FROM}/ DESTINATION ${TO})
