#!/bin/sh
# The engine depends on the standard library, JsonCpp and OpenSSL alone. Prints every other include and fails.
cd "$(dirname "$0")/../../engine" || exit 1
! grep -rnE '^\s*#\s*include' . | grep -vE 'include ("engine/[^"]+"|<[a-z_]+>|<(json|openssl)/[^>]+>)'
