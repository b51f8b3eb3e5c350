# The licence is stated once, in LICENSE at the root; whatever a program or a
# package says of it is read from there. Sets
#   VINTREL_LICENCE_NAME       its name, the file's first line ("MIT License")
#   VINTREL_COPYRIGHT          its copyright line, "Copyright (c) <years> <holders>"
#   VINTREL_COPYRIGHT_HOLDERS  the same line without "Copyright (c) "
#   VINTREL_PUBLISHER          the holders alone, without the years
#   VINTREL_LICENCE_TERMS      the licence's terms, from "Permission" to the end
set(VINTREL_LICENCE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VINTREL_LICENCE_FILE})
file(READ ${VINTREL_LICENCE_FILE} licence)
# A checkout with Windows line ends must give the same texts.
string(REPLACE "\r" "" licence "${licence}")

string(REGEX MATCH "^[^\n]+" VINTREL_LICENCE_NAME "${licence}")

if(NOT licence MATCHES "(Copyright \\(c\\) ([0-9][-0-9, ]* ([^\n]+)))")
  message(FATAL_ERROR "${VINTREL_LICENCE_FILE} has no line \"Copyright (c) <years> <holders>\"")
endif()
set(VINTREL_COPYRIGHT "${CMAKE_MATCH_1}")
set(VINTREL_COPYRIGHT_HOLDERS "${CMAKE_MATCH_2}")
set(VINTREL_PUBLISHER "${CMAKE_MATCH_3}")

string(FIND "${licence}" "Permission " start)
if(start EQUAL -1)
  message(FATAL_ERROR "${VINTREL_LICENCE_FILE} has no terms starting with \"Permission \"")
endif()
string(SUBSTRING "${licence}" ${start} -1 VINTREL_LICENCE_TERMS)
string(STRIP "${VINTREL_LICENCE_TERMS}" VINTREL_LICENCE_TERMS)
unset(licence)
unset(start)
