find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest)
find_package(JNI QUIET COMPONENTS JVM)

# The libraries that only the engine sees.
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image libgif glesv2 freetype2 bullet pugixml libcurl libcrypto)
