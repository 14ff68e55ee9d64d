# What the install tests share, sourced after prologue.sh once cmake and
# construction (the build folder) are set: the build's record of its
# installs, emptied for the test and put back as it was at its end (a
# player's own install, into /usr/local, must stay listed, and the test's
# uninstall must not remove it), installer and desinstaller.
registre=$construction/fichiers_installes.sha256
[ -f "$registre" ] && cp -p "$registre" "$dossier/registre"
rm -f "$registre"
a_la_fin() {
  if [ -f "$dossier/registre" ]; then mv "$dossier/registre" "$registre"; else rm -f "$registre"; fi
}
# installer PREFIX [DESTDIR]: the build installed there, or the test ends.
installer() {
  DESTDIR=${2:-} "$cmake" --install "$construction" --prefix "$1" >"$dossier/sortie" 2>&1 ||
    { cat "$dossier/sortie"; echo "install into $1 failed"; exit 1; }
}
# The uninstall target, its output in $dossier/sortie; a failure fails the test.
desinstaller() {
  "$cmake" --build "$construction" --target uninstall >"$dossier/sortie" 2>&1 ||
    { cat "$dossier/sortie"; echo "uninstall failed"; echec=1; }
}
