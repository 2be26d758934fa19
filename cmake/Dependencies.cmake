# The libraries and tools we build on. All of them come from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf glesv2)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GIF REQUIRED)

# Compiler, headers and virtual machine have to come from one JDK, whatever else is installed.
set(JAVA_HOME /usr/lib/jvm/default-java CACHE PATH "The JDK to build and run with")
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)

# Debian's Pillow is seen only by Debian's Python, which may not be the first on the PATH.
set(ASSET_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that builds the assets")
