// The translation catalogs as the build writes them from po/*.po (cmake/catalogs-to-cpp).
#pragma once

struct CatalogEntry {
    // Empty for the texts the game draws; "title pages" for the words painted into the
    // title pictures at build time.
    const char* context;
    // The Japanese text: CP932 bytes in the game, UTF-8 in the asset generator.
    const char* original;
    // The translation, UTF-8.
    const char* translated;
};

struct Catalog {
    const char* language;
    const CatalogEntry* entries;
    int entryCount;
};

extern const Catalog kCatalogs[];
extern const int kCatalogCount;
