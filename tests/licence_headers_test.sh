#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the program's own says its licence in an SPDX line at its top; only data
# (pictures, test inputs, the licence itself, Debian's copyright and changelog, the notice the
# Windows folder ships, which is about licences itself) is left out.
#   licence_headers_test.sh SOURCE_DIRECTORY
set -euo pipefail
top=$1
cd "$top"
missing=()
while IFS= read -r -d '' file; do
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: ' || missing+=("${file#./}")
done < <(find . \( -name '.git' -o -name 'build*' -o -name dist -o -path ./tests/fuzz/corpus \
                   -o -path ./docs -o -path ./resources/debian \) -prune -o \
              -type f ! \( -name '*.png' -o -name '*.json' -o -name '*.md' -o -name LICENSE \
                           -o -name .gitignore -o -name .clang-format \
                           -o -name windows-notice.txt.in \) -print0)
if [ ${#missing[@]} -gt 0 ]; then
    echo "No SPDX licence line at the top of:"
    printf '    %s\n' "${missing[@]}"
    exit 1
fi
echo "Every source file says its licence"
