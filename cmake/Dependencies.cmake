# The Debian packages the build links, one imported target each, so that
# every target names the few it really uses. Only the platform layer links
# the windowing, sound, picture and font libraries; the renderer links GL ES.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TOBB_SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(TOBB_EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(TOBB_GLES REQUIRED IMPORTED_TARGET glesv1_cm)
pkg_check_modules(TOBB_PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(TOBB_JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(TOBB_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(TOBB_OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(TOBB_VORBIS REQUIRED IMPORTED_TARGET ogg vorbis vorbisfile)
pkg_check_modules(TOBB_VORBISENC REQUIRED IMPORTED_TARGET vorbisenc)
pkg_check_modules(TOBB_TINYXML REQUIRED IMPORTED_TARGET tinyxml)
find_package(Threads REQUIRED)
