# Every build setting, in one place. Override one with -DNAME=value.

set(LETTERLUNE_VERSION "1.32" CACHE STRING "Version shown to the player and sent in reports")
set(LETTERLUNE_CIPHER_KEY "moonfork" CACHE STRING "Eight-character key of the save and the configuration files")
set(LETTERLUNE_DATABASE "letterlune.db" CACHE STRING "File name of the save")
set(LETTERLUNE_REPORT_SERVER "http://127.0.0.1:8787" CACHE STRING "Address of the report server")

set(LETTERLUNE_STORE_LINK "https://example.com/letterlune" CACHE STRING "Link to the game's store page")
set(LETTERLUNE_PRIVACY_LINK "https://example.com/letterlune/privacy" CACHE STRING "Link to the privacy policy")
set(LETTERLUNE_SUPPORT_MAIL "support@example.com" CACHE STRING "Where the player's mail to us goes")
set(LETTERLUNE_ANALYTICS_KEY "1e77e2105e00000000000001" CACHE STRING "Analytics app key: 24 hexadecimal digits")
set(LETTERLUNE_AD_APP_KEY "5e1e7e00" CACHE STRING "App key of the ad network: eight hexadecimal digits")
set(LETTERLUNE_ATTRIBUTION_APP_ID "letterlune-desktop" CACHE STRING "App identifier of the attribution service")
set(LETTERLUNE_RECOVERY_SERVER "http://127.0.0.1:8787" CACHE STRING "Address of the data-recovery server")
set(LETTERLUNE_RECOVERY_TOKEN "moonpie" CACHE STRING "Seven-letter access token of the data-recovery server")

option(LETTERLUNE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Programs look for their assets at ../share/letterlune, in the build tree as in an install.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(LETTERLUNE_ASSET_DIR ${PROJECT_BINARY_DIR}/share/letterlune)

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/build_settings.h @ONLY)
