// Replaces the child nodes from..to of the element at path (child positions from the root
// element down) with the nodes html parses into. Refused (false) when the document is not the
// one the patch was made for: another document was loaded, its nodes were changed since they
// were written, or the element found there is not the name with count children the patch
// expects. The caller applies it to [path, name, count, from, to, html].
(function (path, name, count, from, to, html) {
  const preview = window.pavonetPreview;
  if (!preview || !preview.watcher || preview.touched || preview.url !== location.href ||
      preview.watcher.takeRecords().length > 0) { return false; }
  let parent = document.documentElement;
  for (const index of path) { parent = parent ? parent.childNodes[index] : null; }
  if (!parent || parent.nodeName.toLowerCase() !== name ||
      parent.childNodes.length !== count) { return false; }
  const range = document.createRange();
  range.setStart(parent, from); range.setEnd(parent, to);
  range.deleteContents();
  if (html) { range.insertNode(range.createContextualFragment(html)); }
  preview.watcher.takeRecords();
  return true;
})
