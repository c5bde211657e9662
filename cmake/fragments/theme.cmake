# Qt 6.4's QML type registrar includes each registered header by its bare file
# name, so the folder of the theme's QML-facing types must be on the include path.
target_include_directories(quillavar_core PRIVATE ${CMAKE_SOURCE_DIR}/src/core/theme)
