// Scrolls the menu's entry of an item into view, and only as far as needed: an entry already in
// view leaves the position as it is. The entry is the innermost element whose text is the
// caption, one that links to the item's link first. Runs in the preview's own script world; the
// caller applies it to [caption, link].
(function (caption, link) {
  const entries = [...document.querySelectorAll('a, summary, button, span, li')]
    .filter(element => element.textContent.trim() === caption);
  const linked = entries.find(element => element.getAttribute('href') === link);
  const entry = linked || entries[entries.length - 1];
  if (entry) { entry.scrollIntoView({block: 'nearest', inline: 'nearest'}); }
  return !!entry;
})
