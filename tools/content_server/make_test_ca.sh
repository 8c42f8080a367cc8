#!/usr/bin/env bash
# Generates a test certificate authority, a server certificate for 127.0.0.1/localhost signed
# by it, and a second, unrelated authority (for the "untrusted" case). Output folder: $1.
set -euo pipefail
out="$1"
mkdir -p "$out"
cd "$out"
subj() { echo "/CN=$1"; }
openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -keyout ca.key -out ca.pem \
  -subj "$(subj 'Launcher Test CA')" 2>/dev/null
openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -keyout other_ca.key -out other_ca.pem \
  -subj "$(subj 'Unrelated Test CA')" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr \
  -subj "$(subj localhost)" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n' > server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 3650 \
  -extfile server.ext -out server.pem 2>/dev/null
rm -f server.csr server.ext ca.key other_ca.key ca.srl
chmod 600 server.key
