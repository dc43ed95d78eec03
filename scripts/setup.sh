#!/usr/bin/env bash
# Installs the Debian packages Voltadraw needs, skipping those already present.
#   scripts/setup.sh          build and run the editor, and build its help document (the
#                             TeX Live set that compiles what the editor exports)
#   scripts/setup.sh --tests  also GoogleTest and the tools that check the help document
set -euo pipefail

paquets=(build-essential cmake qt6-base-dev libgl-dev xdg-utils
         texlive-latex-base texlive-latex-recommended texlive-latex-extra
         texlive-pictures texlive-pstricks texlive-science ghostscript)
if [[ "${1:-}" == "--tests" ]]; then
  paquets+=(libgtest-dev googletest poppler-utils)
fi

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[[ ${#manquants[@]} -eq 0 ]] && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
echo "Installing: ${manquants[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
