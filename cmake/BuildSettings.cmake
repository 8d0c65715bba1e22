# Build settings of the application (policy server, page addresses, the maker's other apps) as
# cache variables, compiled into ${PROJECT_BINARY_DIR}/generated/lunadex/BuildSettings.h.

set(LUNADEX_GAME_ID "20190321" CACHE STRING "Eight-digit decimal id that the policy server knows the application by")
set(LUNADEX_POLICY_SERVER_DEVELOPMENT "http://127.0.0.1:8765/v3/privacyPolicy/" CACHE STRING
    "Base address of the development policy server (the local tools/policy-server by default)")
set(LUNADEX_POLICY_SERVER_PRODUCTION "https://policy.quorvel.com/v3/privacyPolicy/" CACHE STRING
    "Base address of the production policy server")
option(LUNADEX_POLICY_SERVER_DEBUG "Ask the development policy server instead of the production one" OFF)

set(LUNADEX_PRODUCT_TAG "TIRAVINE" CACHE STRING "Product tag that the title's social buttons look up (without '#')")
set(LUNADEX_INSTAGRAM_TAG_PAGE "https://www.instagram.com/explore/tags/" CACHE STRING
    "Instagram tag page; the encoded tag is appended")
set(LUNADEX_TWITTER_SEARCH_PAGE "https://twitter.com/search?q=" CACHE STRING
    "Twitter search page; the encoded '#'-prefixed tag is appended")
set(LUNADEX_SHOP_PAGE "https://www.quorvelmall.com/" CACHE STRING "The maker's online shop")
set(LUNADEX_WEBCOMIC_PAGE_KOREAN "https://comic.quorvel.com/ko/lunadex" CACHE STRING "Web comic, Korean")
set(LUNADEX_WEBCOMIC_PAGE_ENGLISH "https://comic.quorvel.com/en/lunadex" CACHE STRING "Web comic, English")
set(LUNADEX_STORE_PAGE "https://play.google.com/store/apps/details?id=" CACHE STRING
    "Store page of an application; the encoded package id is appended")
set(LUNADEX_PACKAGE_ID "com.quorvel.lunadex" CACHE STRING "Package id of this application in the store")

# Each button picture has a pressed picture beside it: the same name with "_prs" before ".png".
set(LUNADEX_OTHER_APP_1_NAME "Lunadex Pets" CACHE STRING "First of the maker's other apps: name")
set(LUNADEX_OTHER_APP_1_ICON "texture/title/btn_app_0.png" CACHE STRING "First other app: button picture")
set(LUNADEX_OTHER_APP_1_PACKAGE "com.quorvel.lunadexpets" CACHE STRING "First other app: package id in the store")
set(LUNADEX_OTHER_APP_2_NAME "Lunadex Cafe" CACHE STRING "Second other app: name")
set(LUNADEX_OTHER_APP_2_ICON "texture/title/btn_app_1.png" CACHE STRING "Second other app: button picture")
set(LUNADEX_OTHER_APP_2_PACKAGE "com.quorvel.lunadexcafe" CACHE STRING "Second other app: package id in the store")
set(LUNADEX_OTHER_APP_3_NAME "Lunadex Room" CACHE STRING "Third other app: name")
set(LUNADEX_OTHER_APP_3_ICON "texture/title/btn_app_2.png" CACHE STRING "Third other app: button picture")
set(LUNADEX_OTHER_APP_3_PACKAGE "com.quorvel.lunadexroom" CACHE STRING "Third other app: package id in the store")

# The values become C++ string literals: a quote, a backslash or a line break would break the header.
set(_lunadex_text_settings
    LUNADEX_GAME_ID LUNADEX_POLICY_SERVER_DEVELOPMENT LUNADEX_POLICY_SERVER_PRODUCTION LUNADEX_PRODUCT_TAG
    LUNADEX_INSTAGRAM_TAG_PAGE LUNADEX_TWITTER_SEARCH_PAGE LUNADEX_SHOP_PAGE LUNADEX_WEBCOMIC_PAGE_KOREAN
    LUNADEX_WEBCOMIC_PAGE_ENGLISH LUNADEX_STORE_PAGE LUNADEX_PACKAGE_ID
    LUNADEX_OTHER_APP_1_NAME LUNADEX_OTHER_APP_1_ICON LUNADEX_OTHER_APP_1_PACKAGE
    LUNADEX_OTHER_APP_2_NAME LUNADEX_OTHER_APP_2_ICON LUNADEX_OTHER_APP_2_PACKAGE
    LUNADEX_OTHER_APP_3_NAME LUNADEX_OTHER_APP_3_ICON LUNADEX_OTHER_APP_3_PACKAGE)
foreach(setting IN LISTS _lunadex_text_settings)
  if("${${setting}}" MATCHES "[\"\\\\\n\r]")
    message(FATAL_ERROR "${setting} must not contain quotes, backslashes or line breaks: '${${setting}}'")
  endif()
endforeach()

if(NOT LUNADEX_GAME_ID MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "LUNADEX_GAME_ID must be eight decimal digits, not '${LUNADEX_GAME_ID}'")
endif()
foreach(setting LUNADEX_POLICY_SERVER_DEVELOPMENT LUNADEX_POLICY_SERVER_PRODUCTION)
  if(NOT ${setting} MATCHES "^https?://[^/]+/(.*/)?v3/privacyPolicy/$")
    message(FATAL_ERROR "${setting} must be an http(s) address ending in /v3/privacyPolicy/, not '${${setting}}'")
  endif()
endforeach()
foreach(setting LUNADEX_INSTAGRAM_TAG_PAGE LUNADEX_TWITTER_SEARCH_PAGE LUNADEX_SHOP_PAGE
                LUNADEX_WEBCOMIC_PAGE_KOREAN LUNADEX_WEBCOMIC_PAGE_ENGLISH LUNADEX_STORE_PAGE)
  if(NOT ${setting} MATCHES "^https?://[^/ ]+")
    message(FATAL_ERROR "${setting} must be an http or https address, not '${${setting}}'")
  endif()
endforeach()

if(LUNADEX_POLICY_SERVER_DEBUG)
  set(LUNADEX_POLICY_SERVER_DEBUG_CXX true)
else()
  set(LUNADEX_POLICY_SERVER_DEBUG_CXX false)
endif()

configure_file(${PROJECT_SOURCE_DIR}/cmake/BuildSettings.h.in
               ${PROJECT_BINARY_DIR}/generated/lunadex/BuildSettings.h @ONLY)
