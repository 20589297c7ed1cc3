// The example project in examples/ is what the project's own writer makes of the example site:
// site.pvb (V1.1, all three levels) and the text project site.pvf with site.pvs and site.pvv
// (two levels). Run with PAVONET_UPDATE_EXAMPLES=1 to write the files anew after a change.
#include "projectdocument.h"
#include "tempdir.h"
#include "textfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Both tests meet in this folder. The first writes the example site to a temporary folder and
// compares the result with the files here, or copies it over them when asked to. The second loads
// what lies here and never writes.
const std::filesystem::path examples = std::filesystem::path(PAVONET_SOURCE_DIR) / "examples";

// A small nursery's site: three levels, several colours and texts, and values for the two
// variables that its template set declares.
void fillExampleSite(ProjectDocument& site) {
    // The returned references serve as parents after further items have been added: "range" still
    // takes "Saatgut" after both of its sub-menus are filled. So an item has to stay where it is
    // in memory while the tree grows.
    site.top("Startseite", "index.htm");
    // The caption is split because a hex escape takes in all hex digits that follow: joined,
    // "\xDCbe" would be one escape. "Gr\xE4ser" needs no split, since "s" is no hex digit.
    MenuItem& about = site.top("\xDC"
                               "ber uns",
                               "ueber-uns.htm");
    site.add(about, "Team", "team.htm");
    site.add(about, "Geschichte", "geschichte.htm");
    MenuItem& range = site.top("Sortiment", "sortiment/index.htm");
    MenuItem& perennials = site.add(range, "Stauden", "sortiment/stauden.htm");
    site.add(perennials, "Gr\xE4ser", "sortiment/graeser.htm");
    site.add(perennials, "Farne", "sortiment/farne.htm");
    MenuItem& woody = site.add(range, "Geh\xF6lze", "sortiment/gehoelze.htm");
    site.add(woody, "Rosen", "sortiment/rosen.htm");
    site.add(woody, "Obstb\xE4ume", "sortiment/obstbaeume.htm");
    site.add(range, "Saatgut", "sortiment/saatgut.htm");
    MenuItem& service = site.top("Service", "service.htm");
    site.add(service, "Gartenplanung", "planung.htm");
    site.add(service, "Lieferung", "lieferung.htm");
    site.top("Gartentagebuch", "tagebuch.htm", "_blank");
    site.top("Kontakt", "kontakt.htm");

    ThwHTML& document = site.document;
    // Colours are held as 0x00BBGGRR, the reverse of the web notation beside them: 0x00F7FAFB has
    // red FB, green FA and blue F7, hence #FBFAF7.
    document.SetColor(1, 0x00333333); // text #333333
    document.SetColor(2, 0x00F7FAFB); // background #FBFAF7
    document.SetColor(3, 0x002E5C1D); // links #1D5C2E
    document.SetColor(4, 0x000000FF); // active links: clRed
    document.SetColor(5, 0x008A4B5C); // visited links #5C4B8A
    document.SetColor(6, 0x002B39C0); // hover #C0392B
    document.SetColor(7, 0x00000080); // first letters: clMaroon
    document.SetStringValue(1, "G\xE4rtnerei am See");
    document.SetStringValue(2, "Verdana, Geneva, sans-serif");
    document.SetStringValue(3, "14px");
    document.SetStringValue(4, "Verdana, sans-serif");
    document.SetStringValue(5, "13px");
    document.SetStringValue(6, "1rem");
    document.SetSetting(ThwHTML::kSettingTemplate, "Baum");
    document.SetSetting(ThwHTML::kSettingFileExt, ".htm");
    // The loading test expects exactly these two variables, so its count changes together with
    // this list.
    document.Variables().Add("LineColor", "#8A8A8A", true);
    document.Variables().Add("TreeWidth", "18rem", true);
}

// Only the exact value "1" switches updating on; "0", "yes" or an empty value do not. The null
// check comes first because a std::string must not be built from a null pointer.
bool updating() {
    const char* update = std::getenv("PAVONET_UPDATE_EXAMPLES");
    return update != nullptr && std::string(update) == "1";
}

TEST(ProjectExample, FilesAreWhatTheWriterMakesOfTheSite) {
    ProjectDocument site;
    fillExampleSite(site);
    const TempDir folder;
    ASSERT_TRUE(site.document.SaveProject(folder / "site.pvb", FormatBinaryV11));
    // One text save writes three files, so the two saves yield the four names checked below.
    ASSERT_TRUE(site.document.SaveProject(folder / "site.pvf", FormatText));
    for (const char* name : {"site.pvb", "site.pvf", "site.pvs", "site.pvv"}) {
        const std::string written = ReadFileBytes(folder / name);
        // The copy precedes the comparison, so an updating run also checks that the renewed file
        // reads back as written.
        if (updating()) {
            std::filesystem::copy_file(folder / name, examples / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // A missing file ends the test here, while a differing one is reported and the loop goes
        // on to the next name.
        ASSERT_TRUE(std::filesystem::exists(examples / name)) << name;
        EXPECT_EQ(ReadFileBytes(examples / name), written)
            << name << " differs; PAVONET_UPDATE_EXAMPLES=1 renews it";
    }
}

TEST(ProjectExample, NamesAShippedTemplateSetAndLoadsWholly) {
    ProjectDocument loaded;
    int format = 0;
    loaded.document.LoadProject(examples / "site.pvb", format);
    // The streamed part is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(loaded.host.messages.empty()) << loaded.host.messages.front();
    EXPECT_EQ(format, FormatBinaryV11);
    const std::string templateName = loaded.document.GetSetting(ThwHTML::kSettingTemplate);
    // The stored template name is used as a folder name, so renaming that template folder breaks
    // the example project.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PAVONET_SOURCE_DIR) / "templates" /
                                        templateName / "template.ini"))
        << templateName;
    // "Gräser" under "Stauden" under "Sortiment" is on the third level, which the V1.1 file has to
    // bring back.
    EXPECT_TRUE(loaded.document.HasItemsBelowLevel2());
    EXPECT_EQ(loaded.document.Variables().Count(), 2);

    ProjectDocument text;
    text.document.LoadProject(examples / "site.pvf", format);
    ASSERT_TRUE(text.host.messages.empty()) << text.host.messages.front();
    // The variable still holds FormatBinaryV11 from the first load, so this also proves that the
    // second load set it.
    EXPECT_EQ(format, FormatText);
    EXPECT_FALSE(text.document.HasItemsBelowLevel2()) << "the text project keeps two levels";
    EXPECT_EQ(text.document.GetSetting(ThwHTML::kSettingTemplate), templateName);
    EXPECT_EQ(text.variables(), loaded.variables());
}

} // namespace
