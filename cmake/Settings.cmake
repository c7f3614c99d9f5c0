# Keys and identifiers of a build. The defaults are for development; a shipped build overrides them with -D.
set(NYRA_VERSION "1.0.0" CACHE STRING "Version that the game reports")
set(NYRA_SAVE_KEY "bnlyYS1kZXZlbG9wbWVudC1zYXZlLWtleS0wMDAwMDE=" CACHE STRING "AES-256 key of the save store, Base64")
set(NYRA_SAVE_IV "bnlyYS1kZXYtaXYtMDAwMQ==" CACHE STRING "AES initialisation vector of the save store, Base64")
set(NYRA_CONTENT_ADDRESS "" CACHE STRING "Address of the downloadable content; empty for the build's own folder")
set(NYRA_ATTRIBUTION_KEY "development" CACHE STRING "API key of the install-attribution service")
set(NYRA_ADS_KEY "development" CACHE STRING "Application key of the ad-mediation service")
set(NYRA_PUSH_ID "00000000-0000-4000-8000-000000000000" CACHE STRING "Application id of the push service")
set(NYRA_SHARE_HOST "nyra.example" CACHE STRING "Host of the link that shared texts carry")

option(NYRA_DEVELOPMENT "Build the debug tools into the game" OFF)
option(NYRA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h)
