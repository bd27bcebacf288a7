# The Debian packages the project needs, sourced by run.sh and test.sh.
# shellcheck disable=SC2034
BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config libfast-float-dev libfmt-dev
  nlohmann-json3-dev qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins qt6-translations-l10n
  libxcb1-dev
  fonts-liberation fonts-dejavu-core fonts-comic-neue
  libwebp-dev libgif-dev
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format
  desktop-file-utils appstream lintian groff-base man-db gzip binutils
  xvfb metacity openbox xdotool x11-utils qt6-wayland
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  emscripten nodejs
)
# The web edition: Emscripten for the core, node and npm for the page
# scripts (TypeScript) and the tests (npm, where node brings none of its
# own, is installed by web/build.sh), chromium for the browser tests.
WEB_PACKAGES=(
  emscripten nodejs woff2
)
WEB_TEST_PACKAGES=(
  chromium
)
