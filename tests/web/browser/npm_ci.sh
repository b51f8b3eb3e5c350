#!/bin/sh
# Installs puppeteer-core as the lock file pins it into DEST (beside the build,
# not the sources); no browser is downloaded: the tests use Debian's Chromium.
set -eu
source_dir=$(dirname "$0")
dest=$1
mkdir -p "$dest"
cp "$source_dir/package.json" "$source_dir/package-lock.json" "$source_dir/.npmrc" "$dest/"
cd "$dest"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
