// Reading a folder of pages as a menu.
#include "folderreader.h"

#include "htmlpage.h"

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Lower-casing first lets "Page.HTM" count as a page too.
bool isPage(const fs::path& file) {
    const std::string extension = lowerCase(file.extension().string());
    return extension == ".html" || extension == ".htm";
}

bool isIndex(const fs::path& file) {
    const std::string name = lowerCase(file.filename().string());
    return name == "index.html" || name == "index.htm";
}

// Serves both as the sort key and as the caption a folder falls back on, so folders appear under
// the spelling they have on disk.
std::string nameOf(const fs::path& path) {
    return DisplayPath(path.filename());
}

// Walks the folder tree depth first. m_pages runs on across the whole walk and is not reset, so a
// reader serves one call of read().
class FolderReader {
public:
    FolderReader(const fs::path& folder, const fs::path& siteRoot)
        : m_folder(folder)
        , m_siteRoot(siteRoot.empty() ? folder : siteRoot) {}

    // The top folder does not become an item itself: its index page, if there is one, turns into
    // the first item, and its children follow on the same level. With index.html, a.html and
    // sub/b.html the result is the index page, a, then sub with b below it.
    std::vector<ImportedItem> read() {
        std::vector<int> place;
        ImportedItem top = folderItem(m_folder, place);
        std::vector<ImportedItem> items;
        if (!top.link.empty()) {
            ImportedItem home;
            home.caption = std::move(top.caption);
            home.link = std::move(top.link);
            items.push_back(std::move(home));
        }
        std::move(top.children.begin(), top.children.end(), std::back_inserter(items));
        return items;
    }

private:
    // The folder as an item: linked to its index page, if it has one, with its other pages and
    // its folders (those that hold pages) as children.
    ImportedItem folderItem(const fs::path& folder, std::vector<int>& place) {
        // place holds one index per folder level, so the top folder has size 0. A folder exactly
        // kMaxImportDepth levels down is still read; the next level throws before it is listed,
        // whether or not it holds pages.
        if (place.size() > static_cast<std::size_t>(kMaxImportDepth)) {
            throw ImportError(
                Message(MessageId::ImportTooDeep,
                        {DisplayPath(m_folder), std::to_string(kMaxImportDepth), ItemPlace(place)}));
        }
        // Directory iteration comes in no specified order, so the entries are collected first and
        // sorted before any index in place is given out.
        std::vector<fs::directory_entry> entries;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            entries.push_back(*it);
        }
        // Failing to open the folder and failing midway both end up here, so a partial listing is
        // refused instead of giving a menu with gaps.
        if (error) {
            throw ImportError(Message(MessageId::FileAndReason, {DisplayPath(folder), error.message()}));
        }
        std::sort(entries.begin(), entries.end(),
                  [](const fs::directory_entry& a, const fs::directory_entry& b) {
                      return NaturalLess(nameOf(a.path()), nameOf(b.path()));
                  });
        ImportedItem item;
        item.caption = nameOf(folder);
        for (const fs::directory_entry& entry : entries) {
            // An entry whose kind can't be determined answers false to the tests below and is
            // passed over without an error.
            std::error_code kindError;
            const bool symbolicLink = entry.is_symlink(kindError);
            // is_directory follows symbolic links, hence the separate test. A link to a page file
            // still passes is_regular_file below and is read like any page.
            if (entry.is_directory(kindError) && !symbolicLink) {
                // The index the child will get if it is kept. A folder dropped below leaves it
                // free for the next child, so places in messages match the finished menu.
                place.push_back(static_cast<int>(item.children.size()));
                ImportedItem child = folderItem(entry.path(), place);
                place.pop_back();
                // A folder with neither an index page nor children has no pages anywhere below it
                // and gives no item.
                if (!child.link.empty() || !child.children.empty()) {
                    item.children.push_back(std::move(child));
                }
            } else if (entry.is_regular_file(kindError) && isPage(entry.path())) {
                // Counted before the page is opened, so the limit stops the walk without reading
                // one more file. Index pages count as well.
                countPage();
                // The first index page in sort order wins: with both index.htm and index.html, the
                // shorter name sorts first and becomes the folder's page, and index.html becomes
                // an ordinary child.
                if (isIndex(entry.path()) && item.link.empty()) {
                    item.link = linkTo(entry.path());
                    item.caption = captionOf(entry.path(), nameOf(folder));
                } else {
                    ImportedItem page;
                    page.link = linkTo(entry.path());
                    page.caption = captionOf(entry.path(), DisplayPath(entry.path().stem()));
                    item.children.push_back(std::move(page));
                }
            }
        }
        return item;
    }

    void countPage() {
        // Page number kMaxFolderPages is still accepted; the one after it throws.
        if (++m_pages > kMaxFolderPages) {
            throw ImportError(Message(MessageId::ImportFolderTooManyPages,
                                      {DisplayPath(m_folder), std::to_string(kMaxFolderPages)}));
        }
    }

    std::string linkTo(const fs::path& file) const {
        // Worked out from the path text alone, without touching the disk. With the site root
        // /site, /site/docs/a.html gives "docs/a.html". With the root /other the result would
        // begin with "..", so the path from the folder read is used. An empty result means that no
        // relative path exists, as between two drives.
        const fs::path relative = file.lexically_relative(m_siteRoot);
        if (relative.empty() || *relative.begin() == "..") {
            // A page outside the site's folder keeps its path from the folder read.
            return DisplayPath(file.lexically_relative(m_folder).generic_string());
        }
        return DisplayPath(relative.generic_string());
    }

    // Parses the whole page for its title. An ImportError from HtmlPage, such as for markup nested
    // too deeply, is not caught here and ends the import of the folder.
    static std::string captionOf(const fs::path& file, std::string fallback) {
        std::string title = PageTitle(HtmlPage(ReadSourceFile(file, kMaxPageBytes), DisplayPath(file)));
        return title.empty() ? fallback : title;
    }

    fs::path m_folder;
    fs::path m_siteRoot;
    std::size_t m_pages = 0;
};

} // namespace

bool NaturalLess(const std::string& name, const std::string& other) {
    std::size_t a = 0;
    std::size_t b = 0;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    while (a < name.size() && b < other.size()) {
        if (isDigit(name[a]) && isDigit(other[b])) {
            std::size_t aEnd = a;
            std::size_t bEnd = b;
            while (aEnd < name.size() && isDigit(name[aEnd])) {
                ++aEnd;
            }
            while (bEnd < other.size() && isDigit(other[bEnd])) {
                ++bEnd;
            }
            // Leading zeros count for nothing: compare the digits that matter, longer is larger.
            std::size_t aStart = a;
            std::size_t bStart = b;
            // The last digit is kept even when it is a zero, so "000" compares as "0" and not as
            // an empty run.
            while (aStart + 1 < aEnd && name[aStart] == '0') {
                ++aStart;
            }
            while (bStart + 1 < bEnd && other[bStart] == '0') {
                ++bStart;
            }
            const std::string_view aDigits(name.data() + aStart, aEnd - aStart);
            const std::string_view bDigits(other.data() + bStart, bEnd - bStart);
            // Comparing lengths and then text avoids converting to a number, so a run of digits of
            // any length can't overflow. For "a2" and "a10" the lengths 1 and 2 decide.
            if (aDigits.size() != bDigits.size()) {
                return aDigits.size() < bDigits.size();
            }
            if (aDigits != bDigits) {
                return aDigits < bDigits;
            }
            a = aEnd;
            b = bEnd;
            continue;
        }
        // Compared as unsigned values, so bytes from 0x80 up, as in UTF-8 letters, sort after
        // ASCII instead of before it.
        const auto aChar = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(name[a])));
        const auto bChar = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(other[b])));
        if (aChar != bChar) {
            return aChar < bChar;
        }
        ++a;
        ++b;
    }
    // One name has run out while the other goes on: the shorter comes first, "page" before
    // "page2".
    if ((a < name.size()) != (b < other.size())) {
        return a >= name.size();
    }
    // Reached when the names differ at most in case or leading zeros. Plain comparison then puts
    // "a02" before "a2", so two different names never tie and the sorted order is definite.
    return name < other;
}

ImportedMenu ReadPageFolder(const fs::path& folder, const fs::path& siteRoot) {
    ImportedMenu menu;
    menu.items = FolderReader(folder, siteRoot).read();
    // A menu that is returned therefore has at least one item.
    if (menu.items.empty()) {
        throw ImportError(Message(MessageId::ImportNoMenu, {DisplayPath(folder)}));
    }
    return menu;
}
