# SPDX-FileCopyrightText: 2026 Merabor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks of a shell test, sourced by it: a failed check is said and counted, the test goes
# on to say every other, and its exit status tells whether any failed.
#   fail MESSAGE...         says that a check failed, and counts it
#   end_checks [SUMMARY]    exits 1 if a check failed, saying how many; else says SUMMARY, exits 0
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

end_checks() {
    if [ "$failures" -gt 0 ]; then
        echo "$failures checks failed"
        exit 1
    fi
    if [ "$#" -gt 0 ]; then echo "$*"; fi
    exit 0
}
