#!/usr/bin/env bash
# Makes the spreadsheet exports in this folder, once, with LibreOffice Calc:
# each sheet below (written as UTF-8 CSV with commas) is opened by Calc and
# saved with its own CSV export, "Text - txt - csv (StarCalc)". The files are
# committed; the tests need no LibreOffice.
#   make_sheets.sh    (needs soffice, from Debian's libreoffice-calc-nogui)
#
# The export's options, in order: field separator (44 ',', 59 ';', 9 tab),
# text delimiter (34 '"'), character set (76 UTF-8, 1 Windows-1252), first
# line, cell formats (empty), language (0 as the sheet, 1031 German), quote
# all text cells, detect special numbers, save cell contents as shown, export
# formulas, remove spaces, sheet (1 the first).
# Calc 7.4 on Linux ends lines with LF and writes no byte-order mark: the
# CRLF file has its line ends turned afterwards, as Calc on Windows writes
# them, and the byte-order mark is put before its file as Excel's "CSV UTF-8"
# writes it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Calc writes numbers as its locale shows them: the German sheet is saved
# under de_DE.UTF-8, built here as the tests build it.
localedef -i de_DE -f UTF-8 "$work/de_DE.UTF-8"

# export NAME SEPARATOR CHARSET LANGUAGE QUOTE_ALL: the sheet on standard
# input (read in LANGUAGE too) saved as $work/NAME.csv, with a fresh profile.
export_sheet() {
    local name=$1 options="$2,34,$3,1,,$4,$5,true,true,false,false,1" locale=C.UTF-8
    [ "$4" != 1031 ] || locale=de_DE.UTF-8
    mkdir -p "$work/sheets"
    cat >"$work/sheets/$name.csv"
    HOME="$work/home-$name" LOCPATH="$work" LC_ALL=$locale soffice --headless --infilter="CSV:44,34,76,1,,$4" \
        --convert-to "csv:Text - txt - csv (StarCalc):$options" --outdir "$work" "$work/sheets/$name.csv" >/dev/null
    # Named after the file and its one sheet.
    mv "$work/$name-$name.csv" "$work/$name.csv"
}

export_sheet comma 44 76 0 false <<'END'
f,Ae,Bs,U,D
100,51,300,12,0.5
20,25,400,12,0.25
150,31,250,15,0.45
END
cp "$work/comma.csv" "$here/comma.csv"

# A header cell holding a comma, unquoted, as Calc writes it with semicolons.
export_sheet semicolon 59 76 0 false <<'END'
"f, kHz","Ae, mm²","Bs, mT","U, V",D
100,51,300,12,0.5
47.5,19.6,200,24,0.33
END
cp "$work/semicolon.csv" "$here/semicolon.csv"

# Every text cell quoted; a name column first.
export_sheet tab 9 76 0 true <<'END'
Name,f,Ae,Bs,U,D
T1,100,51,300,12,0.5
T2,500,12.5,100,5,0.1
END
cp "$work/tab.csv" "$here/tab.tsv"

# A German sheet: decimal commas, semicolons.
export_sheet german 59 76 1031 false <<'END'
Frequenz,Querschnitt,Induktion,Spannung,Tastgrad
"333,3","64,5",350,18,"0,25"
"47,5","12,5",150,9,"0,4"
END
cp "$work/german.csv" "$here/german.csv"

# Columns by name in another order among others, a note with quotes and a
# line break, an empty row; in Windows-1252.
export_sheet note 44 1 0 false <<'END'
Part,D,U,f,Ae,Bs,Note
GDT-1,0.5,12,100,51,300,"Kern ""E20"", Ø 20 mm
zweite Zeile"

GDT-2,0.25,12,20,25,400,µ-Metall
END
cp "$work/note.csv" "$here/note-cp1252.csv"

export_sheet crlf 44 76 0 false <<'END'
Part,f,Ae,Bs,U,D,Note
GDT-1,100,51,300,12,0.5,"first, then second"
GDT-3,200,40,250,15,0.45,
END
sed 's/$/\r/' "$work/crlf.csv" >"$here/crlf.csv"

# The form's own keys as the header, as a table copied from the window.
export_sheet bom 59 76 0 false <<'END'
"Рабочая частота, кГц","Сечение магнитопровода (Ae), мм^2","Амплитуда индукции магнитного поля (Bs), мТл","Напряжение питания, В",К. заполнения
100,51,300,12,0.5
20,25,400,12,0.25
END
{ printf '\xEF\xBB\xBF'; cat "$work/bom.csv"; } >"$here/bom.csv"
