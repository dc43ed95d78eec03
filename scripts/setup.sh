#!/usr/bin/env bash
# Installs the Debian packages Voltadraw needs, skipping those already present.
#   scripts/setup.sh          build and run the editor, and build its help document (the
#                             TeX Live set that compiles what the editor exports)
#   scripts/setup.sh --tests  also GoogleTest, the tools that check the help document and the
#                             system locales under which the file and LaTeX tests run again
#   scripts/setup.sh --manquants
#                             installs nothing: prints the packages of the first set that are
#                             missing, on one line, and fails when there are any
set -euo pipefail
mode="${1:-}"
case "$mode" in
  ""|--tests|--manquants) ;;
  *) echo "usage: $0 [--tests|--manquants]" >&2; exit 2 ;;
esac

# Locales whose decimal separator is a comma (fr, de) or neither a point nor a comma (fa).
locales_essai=(fr_FR de_DE fa_IR)

# qt6-translations-l10n: Qt's own texts (file chooser, buttons) in the interface language.
paquets=(build-essential cmake qt6-base-dev libgl-dev xdg-utils qt6-translations-l10n
         texlive-latex-base texlive-latex-recommended texlive-latex-extra
         texlive-pictures texlive-pstricks texlive-science ghostscript)
if [[ "$mode" == "--tests" ]]; then
  paquets+=(libgtest-dev googletest poppler-utils locales)
fi

manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [[ "$mode" == "--manquants" ]]; then
  [[ ${#manquants[@]} -eq 0 ]] && exit 0
  echo "${manquants[*]}"
  exit 1
fi

locales_manquantes=()
if [[ "$mode" == "--tests" ]]; then
  for l in "${locales_essai[@]}"; do
    locale -a 2>/dev/null | grep -qx "$l.utf8" || locales_manquantes+=("$l")
  done
fi
[[ ${#manquants[@]} -eq 0 && ${#locales_manquantes[@]} -eq 0 ]] && exit 0

sudo=""
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    [[ ${#manquants[@]} -gt 0 ]] &&
      echo "Missing Debian packages; as root, run: apt-get install ${manquants[*]}" >&2
    for l in "${locales_manquantes[@]}"; do
      echo "Missing locale; as root, run: localedef -i $l -f UTF-8 $l.UTF-8" >&2
    done
    exit 1
  fi
  sudo="sudo"
fi
if [[ ${#manquants[@]} -gt 0 ]]; then
  echo "Installing: ${manquants[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
for l in "${locales_manquantes[@]}"; do
  $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
