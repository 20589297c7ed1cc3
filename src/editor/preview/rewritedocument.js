// Writes the whole text of a menu file into the preview's document in place, as a load would, and
// scrolls back to where the view was. With watch, the document is watched from then on: a later
// patch is only made while no one else (a script the menu starts from a link, the user opening a
// details element) has changed its nodes. Runs in the preview's own script world, so the menu's
// scripts see none of its names; the caller applies it to [text, x, y, watch].
(function (text, x, y, watch) {
  const shown = window.pavonetPreview;
  if (shown && shown.watcher) { shown.watcher.disconnect(); }
  document.open(); document.write(text); document.close(); window.scrollTo(x, y);
  const preview = window.pavonetPreview = {url: location.href, touched: false};
  if (watch) {
    preview.watcher = new MutationObserver(() => {
      preview.touched = true; preview.watcher.disconnect(); });
    preview.watcher.observe(document, {subtree: true, childList: true, attributes: true,
                                       characterData: true});
  }
})
