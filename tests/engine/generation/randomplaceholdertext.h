// Random texts for comparing prepared item snippets with the step-by-step substitution: pieces
// (placeholders, parts of them, "$", line breaks, other bytes) put together, their letters in
// mixed case when asked.
#pragma once

#include <cctype>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The item placeholders in mixed case, pieces of them, "$", line breaks and a few other bytes;
// extra fragments are added to them.
inline std::vector<std::string> PlaceholderFragments(std::vector<std::string> extra) {
    std::vector<std::string> fragments{"$LinkIDHref$",
                                       "$linktarget$",
                                       "$LINK$",
                                       "$Linkname$",
                                       "$LinkId$",
                                       "$FirstLetter$",
                                       "$restletter$",
                                       "$",
                                       "$$",
                                       "$Li",
                                       "nk$",
                                       "Link",
                                       "ID",
                                       "name$",
                                       "Letter",
                                       "\r\n",
                                       "\r",
                                       "\n",
                                       " ",
                                       "x",
                                       "\xE4",
                                       ","};
    fragments.insert(fragments.end(), extra.begin(), extra.end());
    return fragments;
}

class RandomPlaceholderText {
public:
    RandomPlaceholderText(unsigned seed, std::vector<std::string> fragments)
        : m_random(seed)
        , m_fragments(std::move(fragments)) {}

    // A number from 0 to count - 1.
    std::size_t pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
    }

    // Up to maxPieces fragments; with mixCase a third of their letters change case.
    std::string text(std::size_t maxPieces, bool mixCase) {
        std::string text;
        for (std::size_t pieces = pick(maxPieces + 1); pieces > 0; --pieces) {
            std::string fragment = m_fragments[pick(m_fragments.size())];
            for (char& byte : fragment) {
                if (mixCase && std::isalpha(static_cast<unsigned char>(byte)) && pick(3) == 0) {
                    byte = static_cast<char>(byte ^ 0x20);
                }
            }
            text += fragment;
        }
        return text;
    }

private:
    std::mt19937 m_random;
    std::vector<std::string> m_fragments;
};
