find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(GAME REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 harfbuzz icu-uc icu-i18n
    openal alsa sndfile libavformat libavcodec libavutil libswscale
    box2d libzstd libzip sqlite3 libcrypto libcurl fmt spdlog CLI11)
pkg_check_modules(BAKING REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 cairo libxml-2.0 libebur128)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE
    PkgConfig::GAME Boost::headers glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(libraries INTERFACE GLM_FORCE_CTOR_INIT)

add_library(baking-libraries INTERFACE)
target_link_libraries(baking-libraries INTERFACE PkgConfig::BAKING)
