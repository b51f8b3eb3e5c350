# Makes the Windows installer with wixl, in the same bytes whenever it is made
# from the same description and files:
#   cmake -D WIXL=... -D MSIBUILD=... -D MSIINFO=... -D FAKETIME=... -D WXS=... -D FINISH=...
#         -D CONTENTS=... -D OUTPUT=... -D ARCH=x64|x86 -D VERSION=... -D PUBLISHER=... -P make_msi.cmake
# wixl makes the package for ARCH from WXS and the files in CONTENTS, then
# the script FINISH (run as FINISH MSIBUILD MSIINFO MSI) writes what wixl cannot.
# wixl would take the product code and the package code at random and date
# the summary information and the cabinet's files by the clock. Here the
# product code is derived from the architecture and the version (a new
# version is a new product, and so is the other architecture's package of
# the same version, which replaces this one), the package code from them and
# every byte the package is made of (Windows Installer takes two packages of
# one code for the same), and every date is SOURCE_DATE_EPOCH (the present if
# it is unset).

# content_digests(VARIABLE FOLDER): appends to VARIABLE the name and SHA-256
# of each file in FOLDER (but packages), in the order of their names.
function(content_digests variable folder)
  file(GLOB files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  list(FILTER files EXCLUDE REGEX "\\.msi$")
  list(SORT files)
  foreach(name ${files})
    file(SHA256 ${folder}/${name} digest)
    string(APPEND ${variable} ";${name}=${digest}")
  endforeach()
  set(${variable} "${${variable}}" PARENT_SCOPE)
endfunction()

if(NOT ARCH MATCHES "^(x64|x86)$")
  message(FATAL_ERROR "ARCH is '${ARCH}', not x64 or x86")
endif()

# What the package is made of: the files it installs and those of its
# description's folder, which include FINISH and what it reads.
get_filename_component(wxs_dir ${WXS} DIRECTORY)
set(content "${ARCH};${VERSION};${PUBLISHER}")
content_digests(content ${CONTENTS})
content_digests(content ${wxs_dir})

# Derived in the name space of the package's upgrade code, which never changes.
file(READ ${WXS} description)
if(NOT description MATCHES "UpgradeCode=\"([-0-9A-Fa-f]+)\"")
  message(FATAL_ERROR "${WXS} has no UpgradeCode")
endif()
set(upgrade_code ${CMAKE_MATCH_1})
string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${ARCH} ${VERSION}" TYPE SHA1 UPPER)
string(UUID package_code NAMESPACE ${upgrade_code} NAME "package ${content}" TYPE SHA1 UPPER)

# The description asks for a product code made anew ("*"); this one is given instead.
string(REPLACE "<Product Id=\"*\"" "<Product Id=\"${product_code}\"" description "${description}")
if(NOT description MATCHES "<Product Id=\"${product_code}\"")
  message(FATAL_ERROR "${WXS} has no <Product Id=\"*\"")
endif()
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
set(wxs ${output_dir}/vintrel-release.wxs)
file(WRITE ${wxs} "${description}")

# The tools run at the release's time, frozen, in UTC (the cabinet keeps
# local times), under this clock alone if the caller runs under faketime too;
# the cabinet dates the files by their own times, set to it.
string(TIMESTAMP date "%Y-%m-%d %H:%M:%S" UTC)
string(TIMESTAMP epoch "%s" UTC)
file(GLOB files LIST_DIRECTORIES false ${CONTENTS}/*)
execute_process(COMMAND touch -d @${epoch} ${files} COMMAND_ERROR_IS_FATAL ANY)
set(at_release_time ${CMAKE_COMMAND} -E env --unset=LD_PRELOAD --unset=FAKETIME --unset=FAKETIME_SHARED
    TZ=UTC NO_FAKE_STAT=1 ${FAKETIME} -f "${date}")

file(REMOVE ${OUTPUT})
execute_process(
  COMMAND ${at_release_time} ${WIXL} --arch ${ARCH} --output ${OUTPUT} -D Arch=${ARCH} -D Version=${VERSION} -D "Publisher=${PUBLISHER}"
          --includedir ${wxs_dir} ${wxs}
  WORKING_DIRECTORY ${CONTENTS}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${at_release_time} ${FINISH} ${MSIBUILD} ${MSIINFO} ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)

# The package code is the summary information's revision number, which msibuild
# sets with the subject, author and template, kept as wixl wrote them.
execute_process(COMMAND ${MSIINFO} suminfo ${OUTPUT} OUTPUT_VARIABLE summary COMMAND_ERROR_IS_FATAL ANY)
foreach(field Subject Author Template)
  if(NOT summary MATCHES "(^|\n)${field}: ([^\n]*)")
    message(FATAL_ERROR "${OUTPUT} has no ${field} in its summary information")
  endif()
  set(${field} "${CMAKE_MATCH_2}")
endforeach()
execute_process(
  COMMAND ${at_release_time} ${MSIBUILD} ${OUTPUT} -s "${Subject}" "${Author}" "${Template}" "{${package_code}}"
  COMMAND_ERROR_IS_FATAL ANY)
