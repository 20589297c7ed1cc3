// Reading sitemaps with a real XML parser, and building the tree of their URL paths.
#include "sitemapreader.h"

#include "cstring.h"
#include "htmlpage.h"

#include <pugixml.hpp>

#include <cstring>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

// The element's name without its namespace prefix.
std::string_view localName(const pugi::xml_node& node) {
    // "sm:url" gives "url". The view points into the document's memory and must not outlive it.
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node rootElement(const pugi::xml_document& document) {
    return document.document_element();
}

// load_buffer works on its own copy of the bytes, so a caller may pass a temporary string.
pugi::xml_document parse(std::string_view bytes, const std::string& sourceName) {
    pugi::xml_document document;
    // No DOCTYPE processing beyond skipping it: pugixml expands no entities but the five of XML
    // and character references, so no declaration can make the tree grow.
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        throw ImportError(Message(MessageId::ImportNotXml, {sourceName, std::to_string(result.offset + 1)}));
    }
    return document;
}

// Addresses may stand on lines of their own inside <loc>. For " /a " first is 1 and the last is 2,
// so 2 - 1 + 1 = 2 characters are kept; a text of blanks alone gives "".
std::string trimmed(std::string_view text) {
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// The <loc> texts of the root's children named childName (url or sitemap), in order.
std::vector<std::string> locations(const pugi::xml_node& root, std::string_view childName, std::size_t limit,
                                   const std::string& sourceName) {
    std::vector<std::string> found;
    for (const pugi::xml_node& child : root.children()) {
        // Text between the elements is a child node too, hence the check of the type before the
        // name.
        if (child.type() != pugi::node_element || localName(child) != childName) {
            continue;
        }
        for (const pugi::xml_node& field : child.children()) {
            if (field.type() == pugi::node_element && localName(field) == "loc") {
                // Checked before adding, so exactly limit addresses pass and the next one throws.
                if (found.size() == limit) {
                    throw ImportError(
                        Message(MessageId::ImportTooManyUrls, {sourceName, std::to_string(limit)}));
                }
                found.push_back(trimmed(field.text().get()));
                // The first <loc> counts and further ones in the same entry are ignored. An entry
                // without one adds nothing.
                break;
            }
        }
    }
    return found;
}

// The path of an address: what follows the host, without query and fragment ("/docs/intro/").
std::string urlPath(std::string_view url) {
    std::string_view rest = url;
    if (const std::size_t scheme = rest.find("://"); scheme != std::string_view::npos) {
        rest.remove_prefix(scheme + 3);
        const std::size_t slash = rest.find('/');
        rest = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    }
    const std::size_t end = rest.find_first_of("?#");
    return std::string(rest.substr(0, end));
}

std::string hostOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = url.substr(scheme + 3);
    return std::string(rest.substr(0, rest.find_first_of("/?#")));
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The range test comes first, so the two digits are read only when both exist. An
        // incomplete or malformed sequence such as "%4" or "%zz" is copied as it stands.
        if (text[at] == '%' && at + 2 < text.size() && HexDigitValue(text[at + 1]) >= 0 &&
            HexDigitValue(text[at + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, the slash. Each sequence gives one byte, so a UTF-8
            // character takes several of them.
            decoded += static_cast<char>(HexDigitValue(text[at + 1]) * 16 + HexDigitValue(text[at + 2]));
            at += 2;
        } else {
            decoded += text[at];
        }
    }
    return decoded;
}

// A caption from the last segment of a path: decoded, without the extension of a page.
std::string segmentCaption(std::string_view segment) {
    std::string caption = percentDecoded(segment);
    for (const char* extension : {".html", ".htm", ".php"}) {
        const std::size_t length = std::strlen(extension);
        // The length must be greater, not equal, so a segment that is just ".html" keeps its text
        // rather than becoming empty. One extension is dropped at most: "a.php.html" gives
        // "a.php".
        if (caption.size() > length && caption.compare(caption.size() - length, length, extension) == 0) {
            caption.resize(caption.size() - length);
            break;
        }
    }
    return caption;
}

// The URL path as a path below the site's folder; "" for one that would lead out of it ("..").
fs::path pathInSite(const std::string& path) {
    // relative_path drops the leading slash; with it, joining to the site's folder would replace
    // that folder. Decoding comes before normalising so that "%2e%2e" is seen as "..". "/a/../b"
    // gives "b", while "/../b" still begins with ".." and is refused.
    const fs::path relative = fs::path(percentDecoded(path)).relative_path().lexically_normal();
    return !relative.empty() && *relative.begin() == ".." ? fs::path() : relative;
}

// The page's file below the site's folder for a URL path, or "" when there is none.
fs::path pageFile(const fs::path& siteRoot, const std::string& path) {
    const fs::path relative = pathInSite(path);
    // An empty relative path has two meanings. For "/" it is the home page, and the search goes on
    // in the site's folder itself; for a longer path it is the refusal from pathInSite.
    if (relative.empty() && path.size() > 1) {
        return {};
    }
    const fs::path file = siteRoot / relative;
    std::error_code error;
    if (fs::is_regular_file(file, error)) {
        return file;
    }
    // The order decides when several files exist: "/docs/intro" is tried as docs/intro,
    // docs/intro/index.html, docs/intro/index.htm and last docs/intro.html.
    for (const char* index : {"index.html", "index.htm"}) {
        if (fs::is_regular_file(file / index, error)) {
            return file / index;
        }
    }
    fs::path withExtension = file;
    // += adds to the name itself, where / would start a new path component. The home page has no
    // name to extend, so it is left out.
    withExtension += ".html";
    if (!relative.empty() && fs::is_regular_file(withExtension, error)) {
        return withExtension;
    }
    return {};
}

// The tree of URL paths, built as addresses come: one item per path segment, a segment's item
// linked when an address names it.
class PathTree {
public:
    explicit PathTree(const fs::path& siteRoot)
        : m_siteRoot(siteRoot) {
        // Node 0 is the root above the top items. It never becomes an item itself, and items()
        // leaves it out.
        m_nodes.emplace_back();
    }

    void add(const std::string& url, const std::string& sourceName) {
        const std::string path = urlPath(url);
        std::size_t node = 0;
        std::size_t at = 0;
        std::vector<int> place;
        std::string lastSegment;
        // In "/docs/intro/" the empty piece before the first slash is skipped, then "docs" (1 to
        // 5) and "intro" (6 to 11) are taken, and at becomes 12, the size, which ends the loop.
        // Empty pieces add no level, so the address with and without its last slash reaches the
        // same node.
        while (at < path.size()) {
            const std::size_t end = std::min(path.find('/', at), path.size());
            if (end > at) {
                lastSegment = path.substr(at, end - at);
                node = childOf(node, lastSegment);
                // The positions are collected along the way just to name the item if the path
                // proves too deep.
                place.push_back(m_nodes[node].position);
                if (place.size() > static_cast<std::size_t>(kMaxImportDepth)) {
                    throw ImportError(
                        Message(MessageId::ImportTooDeep,
                                {sourceName, std::to_string(kMaxImportDepth), ItemPlace(place)}));
                }
            }
            at = end + 1;
        }
        const bool home = node == 0;
        if (home) {
            // The site's own home page: an item of its own among the top items, named by its host.
            node = childOf(0, "");
            lastSegment = hostOf(url);
        }
        // Taken after the last childOf, because adding a node may move the whole vector and leave
        // the reference dangling.
        Node& item = m_nodes[node];
        // The first address of a path wins. Later ones that differ only in query, fragment or last
        // slash change nothing, and the page's file is not read a second time.
        if (item.linked) {
            return;
        }
        item.linked = true;
        // "/docs/intro/" is linked as "docs/intro/". The home page would be left with an empty
        // link, so it gets "./". The link keeps its percent-encoding; only captions are decoded.
        item.link = path.size() > 1 ? path.substr(1) : std::string("./");
        item.caption = caption(path, lastSegment);
    }

    std::vector<ImportedItem> items() {
        // The children of each node lie after it in m_nodes, so one pass from the back builds every
        // item before its parent takes it.
        std::vector<ImportedItem> built(m_nodes.size());
        // The test compares before it decrements: with 4 nodes the body sees 3, 2, 1 and stops
        // short of the root.
        for (std::size_t index = m_nodes.size(); index-- > 1;) {
            Node& node = m_nodes[index];
            ImportedItem& item = built[index];
            // A node no address named has no caption yet and takes one from its segment:
            // "/docs/intro/" alone leaves "docs" as an item without a link. A linked node keeps
            // what add() gave it.
            item.caption = node.caption.empty() && !node.linked ? segmentCaption(node.segment) : node.caption;
            item.link = node.link;
            item.children.reserve(node.children.size());
            for (const std::size_t child : node.children) {
                // A node is entered in the children of one parent, when it is created, so nothing
                // is moved from twice.
                item.children.push_back(std::move(built[child]));
            }
        }
        std::vector<ImportedItem> top;
        for (const std::size_t child : m_nodes[0].children) {
            top.push_back(std::move(built[child]));
        }
        return top;
    }

private:
    // Nodes refer to each other by index into m_nodes, since pointers would not survive the
    // vector's growth. position is the place among the siblings, from 0; linked tells a page an
    // address named from a mere step on the way to one.
    struct Node {
        std::string segment;
        std::string caption;
        std::string link;
        std::vector<std::size_t> children;
        int position = 0;
        bool linked = false;
    };

    std::size_t childOf(std::size_t parent, const std::string& segment) {
        // The key is the parent's index and the segment, such as "3/intro", so equal names under
        // different parents stay apart. It is unambiguous because the part before the first slash
        // is all digits. The map spares a search through the siblings, which may be thousands.
        std::string key = std::to_string(parent);
        key += '/';
        key += segment;
        // m_nodes.size() is the index a new node will get. try_emplace leaves an existing entry
        // alone, so the same call serves as lookup and insertion.
        const auto [found, added] = m_index.try_emplace(std::move(key), m_nodes.size());
        if (added) {
            Node child;
            child.segment = segment;
            child.position = static_cast<int>(m_nodes[parent].children.size());
            // Must come before the node is pushed: until then the size is still the child's own
            // index. A child thus always has a higher index than its parent, on which items()
            // relies.
            m_nodes[parent].children.push_back(m_nodes.size());
            m_nodes.push_back(std::move(child));
        }
        return found->second;
    }

    // Without a site folder no file is touched. With one, a missing page or an empty title falls
    // back to the segment, but a page that is too large or unreadable throws and ends the import.
    std::string caption(const std::string& path, std::string_view fallback) const {
        if (!m_siteRoot.empty()) {
            const fs::path file = pageFile(m_siteRoot, path);
            if (!file.empty()) {
                const std::string title =
                    PageTitle(HtmlPage(ReadSourceFile(file, kMaxPageBytes), DisplayPath(file)));
                if (!title.empty()) {
                    return title;
                }
            }
        }
        return segmentCaption(fallback);
    }

    fs::path m_siteRoot;
    std::vector<Node> m_nodes;
    std::unordered_map<std::string, std::size_t> m_index;
};

// The sitemap file an index names: below the site's folder by its URL path, else beside the index.
fs::path childSitemap(const std::string& url, const fs::path& index, const fs::path& siteRoot) {
    const std::string path = urlPath(url);
    std::error_code error;
    if (!siteRoot.empty()) {
        const fs::path inSite = siteRoot / pathInSite(path);
        // An empty path must not count as found, since it would stand for the site's folder
        // itself.
        if (!pathInSite(path).empty() && fs::is_regular_file(inSite, error)) {
            return inSite;
        }
    }
    return index.parent_path() / fs::path(percentDecoded(path)).filename();
}

// limit applies to one sitemap, total runs on through all sitemaps of an index. The error names
// the file that broke its rule: sourceName for the first, indexName for the second.
void addUrls(PathTree& tree, const pugi::xml_node& root, std::size_t limit, std::size_t& total,
             const std::string& sourceName, const std::string& indexName) {
    for (const std::string& url : locations(root, "url", limit, sourceName)) {
        // Counts addresses as they are listed, so repeated ones use up the allowance too.
        if (++total > kMaxSitemapIndexUrls) {
            throw ImportError(
                Message(MessageId::ImportTooManyUrls, {indexName, std::to_string(kMaxSitemapIndexUrls)}));
        }
        tree.add(url, sourceName);
    }
}

} // namespace

bool IsSitemap(std::string_view bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto)) {
        return false;
    }
    const std::string_view name = localName(rootElement(document));
    return name == "urlset" || name == "sitemapindex";
}

ImportedMenu ReadSitemapFile(const fs::path& path, const fs::path& siteRoot) {
    const std::string sourceName = DisplayPath(path);
    // root and the names taken from it point into document, which therefore has to stay alive
    // through the whole function.
    const pugi::xml_document document = parse(ReadSourceFile(path, kMaxSitemapBytes), sourceName);
    const pugi::xml_node root = rootElement(document);
    // One tree takes the addresses of all sitemaps, so pages of one folder listed in different
    // files end up under the same item.
    PathTree tree(siteRoot);
    std::size_t total = 0;
    if (localName(root) == "urlset") {
        addUrls(tree, root, kMaxSitemapUrls, total, sourceName, sourceName);
    } else if (localName(root) == "sitemapindex") {
        for (const std::string& url : locations(root, "sitemap", kMaxSitemapUrls, sourceName)) {
            const fs::path file = childSitemap(url, path, siteRoot);
            std::error_code error;
            // Asked before reading, so that the message can name the index, the address and the
            // file expected, which ReadSourceFile could not.
            if (!fs::is_regular_file(file, error)) {
                throw ImportError(
                    Message(MessageId::ImportSitemapMissing, {sourceName, url, DisplayPath(file)}));
            }
            const std::string childName = DisplayPath(file);
            const pugi::xml_document child = parse(ReadSourceFile(file, kMaxSitemapBytes), childName);
            // An index may name sitemaps but no further index, so the reading goes one level deep
            // and cannot run in a circle.
            if (localName(rootElement(child)) != "urlset") {
                throw ImportError(localName(rootElement(child)) == "sitemapindex"
                                      ? Message(MessageId::ImportSitemapNested, {sourceName, url})
                                      : Message(MessageId::ImportNotSitemap, {childName}));
            }
            addUrls(tree, rootElement(child), kMaxSitemapUrls, total, childName, sourceName);
        }
    } else {
        throw ImportError(Message(MessageId::ImportNotSitemap, {sourceName}));
    }
    ImportedMenu menu;
    menu.items = tree.items();
    // Reached when no entry held a <loc>, or when an index names no sitemaps.
    if (menu.items.empty()) {
        throw ImportError(Message(MessageId::ImportNoMenu, {sourceName}));
    }
    return menu;
}

ImportedMenu ReadSitemapBytes(std::string_view bytes, const std::string& sourceName) {
    const pugi::xml_document document = parse(bytes, sourceName);
    const pugi::xml_node root = rootElement(document);
    if (localName(root) != "urlset") {
        throw ImportError(Message(MessageId::ImportNotSitemap, {sourceName}));
    }
    // An empty site folder keeps caption() from looking for page files, so the result depends on
    // the bytes alone.
    PathTree tree({});
    std::size_t total = 0;
    addUrls(tree, root, kMaxSitemapUrls, total, sourceName, sourceName);
    ImportedMenu menu;
    menu.items = tree.items();
    if (menu.items.empty()) {
        throw ImportError(Message(MessageId::ImportNoMenu, {sourceName}));
    }
    return menu;
}
