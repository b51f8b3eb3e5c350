# The parameter table's captions and lines, read from the Designer form at
# build time into ui/form_table.h, for the programs and tests that fill the
# table without Qt's form loader. Consumers bring their own core library: the
# header names the core's types only.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VINTREL_FORM_TABLE ${PROJECT_BINARY_DIR}/generated/ui/form_table.h)
# Make does not make a custom command's output folder, as Ninja does.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/generated/ui)
add_custom_command(
  OUTPUT ${VINTREL_FORM_TABLE}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/ui/make_form_table.py
          ${PROJECT_SOURCE_DIR}/ui/main_window.ui ${VINTREL_FORM_TABLE}
  DEPENDS ${PROJECT_SOURCE_DIR}/ui/make_form_table.py ${PROJECT_SOURCE_DIR}/ui/form_reader.py
          ${PROJECT_SOURCE_DIR}/ui/main_window.ui
  COMMENT "Reading the parameter table from ui/main_window.ui")
add_custom_target(vintrel_form_table_header DEPENDS ${VINTREL_FORM_TABLE})
add_library(vintrel_form_table INTERFACE)
target_include_directories(vintrel_form_table INTERFACE ${PROJECT_BINARY_DIR}/generated)
add_dependencies(vintrel_form_table vintrel_form_table_header)
