#!/usr/bin/env bash
# Writes into a package made by wixl (msitools 0.101) what wixl cannot:
# - the Environment table (Environment.idt), which puts the install folder at
#   the end of the user's PATH (UserPath) or the machine's (MachinePath), and
#   the actions that write and remove it;
# - the conditions that choose one of the two by the install's scope;
# - HKMU registry values as the root Windows Installer knows, -1 (HKCU for a
#   per-user install, HKLM for all users): wixl writes 4;
# - the upgrade of the same version (the other architecture's package, whose
#   product code differs) as well as of older ones: wixl's MajorUpgrade stops
#   below its own version. The flag, VersionMaxInclusive (512), is in the
#   Upgrade table's key, which SQL cannot update: the table is imported anew.
#   finish_package.sh MSIBUILD MSIINFO MSI
set -euo pipefail
msibuild=$1 msiinfo=$2 msi=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tables=$(mktemp -d)
trap 'rm -rf "$tables"' EXIT
"$msiinfo" export "$msi" Upgrade |
    awk -F '\t' -v OFS='\t' 'NR > 3 && $7 ~ /^WIX_UPGRADE_DETECTED\r?$/ { $5 += 512 } 1' >"$tables/Upgrade.idt"
"$msibuild" "$msi" -i "$here/Environment.idt" -i "$tables/Upgrade.idt" \
    -q "UPDATE Component SET Condition = 'NOT ALLUSERS' WHERE Component = 'UserPath'" \
    -q "UPDATE Component SET Condition = 'ALLUSERS' WHERE Component = 'MachinePath'" \
    -q "UPDATE Registry SET Root = -1 WHERE Root = 4" \
    -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('RemoveEnvironmentStrings', 3300)" \
    -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('WriteEnvironmentStrings', 5200)"
