# The text catalogue: C++ classes generated from the translators' data files
# in src/l10n/data (plain texts) and src/l10n/data/formats (texts with values).
# A data file added to either folder is picked up at the next build.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(L10N_GENERATOR ${CMAKE_SOURCE_DIR}/scripts/l10n/catalogue.py)
set(L10N_OUT ${CMAKE_BINARY_DIR}/generated)
file(GLOB L10N_PLAIN_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/l10n/data/*.json)
file(GLOB L10N_FORMAT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/l10n/data/formats/*.json)
list(SORT L10N_PLAIN_FILES)
list(SORT L10N_FORMAT_FILES)

set(L10N_LANGUAGES ar de en pl ro ru tr uk)
set(L10N_GENERATED
  ${L10N_OUT}/l10n/app_localizations.h
  ${L10N_OUT}/l10n/app_localizations.cpp
  ${L10N_OUT}/l10n/qml_app_localizations.h
  ${L10N_OUT}/l10n/qml_app_localizations.cpp)
foreach(lang ${L10N_LANGUAGES})
  list(APPEND L10N_GENERATED ${L10N_OUT}/l10n/app_localizations_${lang}.cpp)
endforeach()

add_custom_command(
  OUTPUT ${L10N_GENERATED}
  COMMAND Python3::Interpreter ${L10N_GENERATOR} generate --out ${L10N_OUT}
          --plain ${L10N_PLAIN_FILES} --formats ${L10N_FORMAT_FILES}
  DEPENDS ${L10N_GENERATOR} ${L10N_PLAIN_FILES} ${L10N_FORMAT_FILES}
  COMMENT "Generating the text catalogue"
  VERBATIM)

# The rule lives in this directory; the library (in src/) waits for it.
add_custom_target(quillavar_l10n_catalogue DEPENDS ${L10N_GENERATED})
add_dependencies(quillavar_core quillavar_l10n_catalogue)
target_sources(quillavar_core PRIVATE ${L10N_GENERATED})
target_include_directories(quillavar_core PUBLIC ${L10N_OUT})
# The QML type registration includes registered headers by file name alone.
target_include_directories(quillavar_core PRIVATE ${CMAKE_SOURCE_DIR}/src/l10n ${L10N_OUT}/l10n)
