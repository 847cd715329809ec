#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes for a bounded time from the seed corpus. New inputs go to a scratch folder, so the
# committed corpus only changes by hand.
#   run_fuzz.sh FUZZER SEED_CORPUS FINDINGS_FOLDER SECONDS
set -euo pipefail
fuzzer=$1
seeds=$2
findings=$3
seconds=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$findings"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$scratch" "$seeds"
