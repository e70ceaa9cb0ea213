# The property page's window under the platform's dialog manager: its messages
# go through the page's message map, then to the framework.
source "$(dirname "$0")/wine-env.sh"
wine_ready
fresh_work page-map
set +e
wine "$WINE_TEST_BIN/page-map-test.exe" CELLORA.OCX | tr -d '\r'
status=${PIPESTATUS[0]}
set -e
wineserver -w
exit "$status"
