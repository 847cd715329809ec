#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source says its copyright and licence as REUSE asks, and the licences' texts
# are in LICENSES/: `reuse lint` passes. It lints the files the program is built from, as the
# source archive takes them (packaging/windows/write-source-archive.py): what git tracks or would
# track, or, in a tree without git (such as an unpacked source package), every file but build
# folders and the downloads, which reuse would otherwise read as source.
#   reuse_lint_test.sh REUSE SOURCE_DIRECTORY SCRATCH_DIRECTORY
set -euo pipefail
reuse=$1
source=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
python3 "$source/packaging/windows/write-source-archive.py" "$source" source 0 \
    "$scratch/source.tar.gz" "$source/dist" "$source/out"
tar -xzf "$scratch/source.tar.gz" -C "$scratch"
"$reuse" --root "$scratch/source" lint
