// The ANSI code page Windows itself gives every locale glibc lists, and the other scripts
// and territories Windows has of their languages; of each language, the page most of its
// locales have. Made by scripts/locale-pages; do not edit by hand.
#include "engine/locale_pages.h"

namespace quillane {

namespace {

constexpr LocalePage kRows[] = {
    {"C", "", "", "C", 1252},               // unknown to Windows
    {"aa", "", "", "", 1252},               // most of its locales
    {"aa", "", "saaho", "", 1252},          // most of its locales
    {"aa", "DJ", "", "aa-DJ", 1252},        // Unicode only in Windows
    {"aa", "ER", "", "aa-ER", 1252},        // Unicode only in Windows
    {"aa", "ER", "saaho", "ssy-ER", 1252},  // Unicode only in Windows
    {"aa", "ET", "", "aa-ET", 1252},        // Unicode only in Windows
    {"af", "", "", "", 1252},               // most of its locales
    {"af", "NA", "", "af-NA", 1252},
    {"af", "ZA", "", "af-ZA", 1252},
    {"agr", "", "", "", 1252},          // most of its locales
    {"agr", "PE", "", "agr-PE", 1252},  // unknown to Windows
    {"ak", "", "", "", 1252},           // most of its locales
    {"ak", "GH", "", "ak-GH", 1252},    // Unicode only in Windows
    {"am", "", "", "", 1252},           // most of its locales
    {"am", "ET", "", "am-ET", 1252},    // Unicode only in Windows
    {"an", "", "", "", 1252},           // most of its locales
    {"an", "ES", "", "an-ES", 1252},    // unknown to Windows
    {"anp", "", "", "", 1252},          // most of its locales
    {"anp", "IN", "", "anp-IN", 1252},  // unknown to Windows
    {"ar", "", "", "", 1256},           // most of its locales
    {"ar", "AE", "", "ar-AE", 1256},
    {"ar", "BH", "", "ar-BH", 1256},
    {"ar", "DJ", "", "ar-DJ", 1256},
    {"ar", "DZ", "", "ar-DZ", 1256},
    {"ar", "EG", "", "ar-EG", 1256},
    {"ar", "EH", "", "ar-EH", 1256},
    {"ar", "ER", "", "ar-ER", 1256},
    {"ar", "IL", "", "ar-IL", 1256},
    {"ar", "IN", "", "ar", 1256},
    {"ar", "IQ", "", "ar-IQ", 1256},
    {"ar", "JO", "", "ar-JO", 1256},
    {"ar", "KM", "", "ar-KM", 1256},
    {"ar", "KW", "", "ar-KW", 1256},
    {"ar", "LB", "", "ar-LB", 1256},
    {"ar", "LY", "", "ar-LY", 1256},
    {"ar", "MA", "", "ar-MA", 1256},
    {"ar", "MR", "", "ar-MR", 1256},
    {"ar", "OM", "", "ar-OM", 1256},
    {"ar", "PS", "", "ar-PS", 1256},
    {"ar", "QA", "", "ar-QA", 1256},
    {"ar", "SA", "", "ar-SA", 1256},
    {"ar", "SD", "", "ar-SD", 1256},
    {"ar", "SO", "", "ar-SO", 1256},
    {"ar", "SS", "", "ar-SS", 1256},
    {"ar", "SY", "", "ar-SY", 1256},
    {"ar", "TD", "", "ar-TD", 1256},
    {"ar", "TN", "", "ar-TN", 1256},
    {"ar", "YE", "", "ar-YE", 1256},
    {"as", "", "", "", 1252},           // most of its locales
    {"as", "IN", "", "as-IN", 1252},    // Unicode only in Windows
    {"ast", "", "", "", 1252},          // most of its locales
    {"ast", "ES", "", "ast-ES", 1252},  // Unicode only in Windows
    {"ayc", "", "", "", 1252},          // most of its locales
    {"ayc", "PE", "", "ayc-PE", 1252},  // unknown to Windows
    {"az", "", "", "", 1254},           // most of its locales
    {"az", "", "cyrillic", "", 1251},   // most of its locales
    {"az", "", "latin", "", 1254},      // most of its locales
    {"az", "AZ", "", "az-Latn-AZ", 1254},
    {"az", "AZ", "cyrillic", "az-Cyrl-AZ", 1251},
    {"az", "AZ", "latin", "az-Latn-AZ", 1254},
    {"az", "IR", "", "az-IR", 1252},  // unknown to Windows
    {"be", "", "", "", 1251},         // most of its locales
    {"be", "", "latin", "", 1252},    // most of its locales
    {"be", "BY", "", "be-BY", 1251},
    {"be", "BY", "latin", "be-Latn-BY", 1252},  // unknown to Windows
    {"bem", "", "", "", 1252},                  // most of its locales
    {"bem", "ZM", "", "bem-ZM", 1252},          // Unicode only in Windows
    {"ber", "", "", "", 1252},                  // most of its locales
    {"ber", "DZ", "", "ber-DZ", 1252},          // unknown to Windows
    {"ber", "MA", "", "ber-MA", 1252},          // unknown to Windows
    {"bg", "", "", "", 1251},                   // most of its locales
    {"bg", "BG", "", "bg-BG", 1251},
    {"bhb", "", "", "", 1252},          // most of its locales
    {"bhb", "IN", "", "bhb-IN", 1252},  // unknown to Windows
    {"bho", "", "", "", 1252},          // most of its locales
    {"bho", "IN", "", "bho-IN", 1252},  // unknown to Windows
    {"bho", "NP", "", "bho-NP", 1252},  // unknown to Windows
    {"bi", "", "", "", 1252},           // most of its locales
    {"bi", "VU", "", "bi-VU", 1252},    // unknown to Windows
    {"bn", "", "", "", 1252},           // most of its locales
    {"bn", "BD", "", "bn-BD", 1252},    // Unicode only in Windows
    {"bn", "IN", "", "bn-IN", 1252},    // Unicode only in Windows
    {"bo", "", "", "", 1252},           // most of its locales
    {"bo", "CN", "", "bo-CN", 1252},    // Unicode only in Windows
    {"bo", "IN", "", "bo-IN", 1252},    // Unicode only in Windows
    {"br", "", "", "", 1252},           // most of its locales
    {"br", "", "euro", "", 1252},       // most of its locales
    {"br", "FR", "", "br-FR", 1252},
    {"br", "FR", "euro", "br-FR", 1252},
    {"brx", "", "", "", 1252},          // most of its locales
    {"brx", "IN", "", "brx-IN", 1252},  // Unicode only in Windows
    {"bs", "", "", "", 1250},           // most of its locales
    {"bs", "", "cyrillic", "", 1251},   // most of its locales
    {"bs", "", "latin", "", 1250},      // most of its locales
    {"bs", "BA", "", "bs-Latn-BA", 1250},
    {"bs", "BA", "cyrillic", "bs-Cyrl-BA", 1251},
    {"bs", "BA", "latin", "bs-Latn-BA", 1250},
    {"byn", "", "", "", 1252},          // most of its locales
    {"byn", "ER", "", "byn-ER", 1252},  // Unicode only in Windows
    {"ca", "", "", "", 1252},           // most of its locales
    {"ca", "", "euro", "", 1252},       // most of its locales
    {"ca", "", "valencia", "", 1252},   // most of its locales
    {"ca", "AD", "", "ca-AD", 1252},
    {"ca", "ES", "", "ca-ES", 1252},
    {"ca", "ES", "euro", "ca-ES", 1252},
    {"ca", "ES", "valencia", "ca-ES-valencia", 1252},
    {"ca", "FR", "", "ca-FR", 1252},
    {"ca", "IT", "", "ca-IT", 1252},
    {"ce", "", "", "", 1252},           // most of its locales
    {"ce", "RU", "", "ce-RU", 1252},    // Unicode only in Windows
    {"chr", "", "", "", 1252},          // most of its locales
    {"chr", "US", "", "chr-US", 1252},  // Unicode only in Windows
    {"ckb", "", "", "", 1256},          // most of its locales
    {"ckb", "IQ", "", "ckb-IQ", 1256},
    {"cmn", "", "", "", 1252},          // most of its locales
    {"cmn", "TW", "", "cmn-TW", 1252},  // unknown to Windows
    {"crh", "", "", "", 1252},          // most of its locales
    {"crh", "UA", "", "crh-UA", 1252},  // unknown to Windows
    {"cs", "", "", "", 1250},           // most of its locales
    {"cs", "CZ", "", "cs-CZ", 1250},
    {"csb", "", "", "", 1252},          // most of its locales
    {"csb", "PL", "", "csb-PL", 1252},  // unknown to Windows
    {"cv", "", "", "", 1252},           // most of its locales
    {"cv", "RU", "", "cv-RU", 1252},    // unknown to Windows
    {"cy", "", "", "", 1252},           // most of its locales
    {"cy", "GB", "", "cy-GB", 1252},
    {"da", "", "", "", 1252},  // most of its locales
    {"da", "DK", "", "da-DK", 1252},
    {"da", "GL", "", "da-GL", 1252},
    {"de", "", "", "", 1252},      // most of its locales
    {"de", "", "euro", "", 1252},  // most of its locales
    {"de", "AT", "", "de-AT", 1252},
    {"de", "AT", "euro", "de-AT", 1252},
    {"de", "BE", "", "de-BE", 1252},
    {"de", "BE", "euro", "de-BE", 1252},
    {"de", "CH", "", "de-CH", 1252},
    {"de", "DE", "", "de-DE", 1252},
    {"de", "DE", "euro", "de-DE", 1252},
    {"de", "IT", "", "de-IT", 1252},  // Unicode only in Windows
    {"de", "LI", "", "de-LI", 1252},
    {"de", "LU", "", "de-LU", 1252},
    {"de", "LU", "euro", "de-LU", 1252},
    {"doi", "", "", "", 1252},                         // most of its locales
    {"doi", "", "devanagari", "", 1252},               // most of its locales
    {"doi", "IN", "", "doi-IN", 1252},                 // Unicode only in Windows
    {"doi", "IN", "devanagari", "doi-Deva-IN", 1252},  // Unicode only in Windows
    {"dsb", "", "", "", 1252},                         // most of its locales
    {"dsb", "DE", "", "dsb-DE", 1252},
    {"dv", "", "", "", 1252},         // most of its locales
    {"dv", "MV", "", "dv-MV", 1252},  // Unicode only in Windows
    {"dz", "", "", "", 1252},         // most of its locales
    {"dz", "BT", "", "dz-BT", 1252},  // Unicode only in Windows
    {"el", "", "", "", 1253},         // most of its locales
    {"el", "", "euro", "", 1253},     // most of its locales
    {"el", "CY", "", "el-CY", 1253},
    {"el", "GR", "", "el-GR", 1253},
    {"el", "GR", "euro", "el-GR", 1253},
    {"en", "", "", "", 1252},         // most of its locales
    {"en", "", "euro", "", 1252},     // most of its locales
    {"en", "AE", "", "en-AE", 1252},  // Unicode only in Windows
    {"en", "AG", "", "en-AG", 1252},
    {"en", "AI", "", "en-AI", 1252},
    {"en", "AS", "", "en-AS", 1252},
    {"en", "AT", "", "en-AT", 1252},  // Unicode only in Windows
    {"en", "AU", "", "en-AU", 1252},
    {"en", "BB", "", "en-BB", 1252},
    {"en", "BE", "", "en-BE", 1252},
    {"en", "BI", "", "en-BI", 1252},  // Unicode only in Windows
    {"en", "BM", "", "en-BM", 1252},
    {"en", "BS", "", "en-BS", 1252},
    {"en", "BW", "", "en-BW", 1252},
    {"en", "BZ", "", "en-BZ", 1252},
    {"en", "CA", "", "en-CA", 1252},
    {"en", "CC", "", "en-CC", 1252},
    {"en", "CH", "", "en-CH", 1252},  // Unicode only in Windows
    {"en", "CK", "", "en-CK", 1252},
    {"en", "CM", "", "en-CM", 1252},
    {"en", "CX", "", "en-CX", 1252},
    {"en", "CY", "", "en-CY", 1252},  // Unicode only in Windows
    {"en", "DE", "", "en-DE", 1252},  // Unicode only in Windows
    {"en", "DG", "", "en-DG", 1252},
    {"en", "DK", "", "en-DK", 1252},  // Unicode only in Windows
    {"en", "DM", "", "en-DM", 1252},
    {"en", "ER", "", "en-ER", 1252},
    {"en", "FI", "", "en-FI", 1252},  // Unicode only in Windows
    {"en", "FJ", "", "en-FJ", 1252},
    {"en", "FK", "", "en-FK", 1252},
    {"en", "FM", "", "en-FM", 1252},
    {"en", "GB", "", "en-GB", 1252},
    {"en", "GD", "", "en-GD", 1252},
    {"en", "GG", "", "en-GG", 1252},
    {"en", "GH", "", "en-GH", 1252},
    {"en", "GI", "", "en-GI", 1252},
    {"en", "GM", "", "en-GM", 1252},
    {"en", "GU", "", "en-GU", 1252},
    {"en", "GY", "", "en-GY", 1252},
    {"en", "HK", "", "en-HK", 1252},
    {"en", "ID", "", "en-ID", 1252},
    {"en", "IE", "", "en-IE", 1252},
    {"en", "IE", "euro", "en-IE", 1252},
    {"en", "IL", "", "en-IL", 1252},  // Unicode only in Windows
    {"en", "IM", "", "en-IM", 1252},
    {"en", "IN", "", "en-IN", 1252},
    {"en", "IO", "", "en-IO", 1252},
    {"en", "JE", "", "en-JE", 1252},
    {"en", "JM", "", "en-JM", 1252},
    {"en", "KE", "", "en-KE", 1252},
    {"en", "KI", "", "en-KI", 1252},
    {"en", "KN", "", "en-KN", 1252},
    {"en", "KY", "", "en-KY", 1252},
    {"en", "LC", "", "en-LC", 1252},
    {"en", "LR", "", "en-LR", 1252},
    {"en", "LS", "", "en-LS", 1252},
    {"en", "MG", "", "en-MG", 1252},
    {"en", "MH", "", "en-MH", 1252},
    {"en", "MO", "", "en-MO", 1252},
    {"en", "MP", "", "en-MP", 1252},
    {"en", "MS", "", "en-MS", 1252},
    {"en", "MT", "", "en-MT", 1252},
    {"en", "MU", "", "en-MU", 1252},
    {"en", "MW", "", "en-MW", 1252},
    {"en", "MY", "", "en-MY", 1252},
    {"en", "NA", "", "en-NA", 1252},
    {"en", "NF", "", "en-NF", 1252},
    {"en", "NG", "", "en-NG", 1252},
    {"en", "NL", "", "en-NL", 1252},  // Unicode only in Windows
    {"en", "NR", "", "en-NR", 1252},
    {"en", "NU", "", "en-NU", 1252},
    {"en", "NZ", "", "en-NZ", 1252},
    {"en", "PG", "", "en-PG", 1252},
    {"en", "PH", "", "en-PH", 1252},
    {"en", "PK", "", "en-PK", 1252},
    {"en", "PN", "", "en-PN", 1252},
    {"en", "PR", "", "en-PR", 1252},
    {"en", "PW", "", "en-PW", 1252},
    {"en", "RW", "", "en-RW", 1252},
    {"en", "SB", "", "en-SB", 1252},
    {"en", "SC", "", "en-SC", 1252},
    {"en", "SD", "", "en-SD", 1252},
    {"en", "SE", "", "en-SE", 1252},  // Unicode only in Windows
    {"en", "SG", "", "en-SG", 1252},
    {"en", "SH", "", "en-SH", 1252},
    {"en", "SI", "", "en-SI", 1252},  // Unicode only in Windows
    {"en", "SL", "", "en-SL", 1252},
    {"en", "SS", "", "en-SS", 1252},
    {"en", "SX", "", "en-SX", 1252},
    {"en", "SZ", "", "en-SZ", 1252},
    {"en", "TC", "", "en-TC", 1252},
    {"en", "TK", "", "en-TK", 1252},
    {"en", "TO", "", "en-TO", 1252},
    {"en", "TT", "", "en-TT", 1252},
    {"en", "TV", "", "en-TV", 1252},
    {"en", "TZ", "", "en-TZ", 1252},
    {"en", "UG", "", "en-UG", 1252},
    {"en", "UM", "", "en-UM", 1252},
    {"en", "US", "", "en-US", 1252},
    {"en", "VC", "", "en-VC", 1252},
    {"en", "VG", "", "en-VG", 1252},
    {"en", "VI", "", "en-VI", 1252},
    {"en", "VU", "", "en-VU", 1252},
    {"en", "WS", "", "en-WS", 1252},
    {"en", "ZA", "", "en-ZA", 1252},
    {"en", "ZM", "", "en-ZM", 1252},
    {"en", "ZW", "", "en-ZW", 1252},
    {"eo", "", "", "eo", 1252},    // Unicode only in Windows
    {"es", "", "", "", 1252},      // most of its locales
    {"es", "", "euro", "", 1252},  // most of its locales
    {"es", "AR", "", "es-AR", 1252},
    {"es", "BO", "", "es-BO", 1252},
    {"es", "BR", "", "es-BR", 1252},  // Unicode only in Windows
    {"es", "BZ", "", "es-BZ", 1252},  // Unicode only in Windows
    {"es", "CL", "", "es-CL", 1252},
    {"es", "CO", "", "es-CO", 1252},
    {"es", "CR", "", "es-CR", 1252},
    {"es", "CU", "", "es-CU", 1252},
    {"es", "DO", "", "es-DO", 1252},
    {"es", "EA", "", "es-EA", 1252},
    {"es", "EC", "", "es-EC", 1252},
    {"es", "ES", "", "es-ES", 1252},
    {"es", "ES", "euro", "es-ES", 1252},
    {"es", "GQ", "", "es-GQ", 1252},
    {"es", "GT", "", "es-GT", 1252},
    {"es", "HN", "", "es-HN", 1252},
    {"es", "IC", "", "es-IC", 1252},
    {"es", "MX", "", "es-MX", 1252},
    {"es", "NI", "", "es-NI", 1252},
    {"es", "PA", "", "es-PA", 1252},
    {"es", "PE", "", "es-PE", 1252},
    {"es", "PH", "", "es-PH", 1252},
    {"es", "PR", "", "es-PR", 1252},
    {"es", "PY", "", "es-PY", 1252},
    {"es", "SV", "", "es-SV", 1252},
    {"es", "US", "", "es-US", 1252},
    {"es", "UY", "", "es-UY", 1252},
    {"es", "VE", "", "es-VE", 1252},
    {"et", "", "", "", 1257},  // most of its locales
    {"et", "EE", "", "et-EE", 1257},
    {"eu", "", "", "", 1252},      // most of its locales
    {"eu", "", "euro", "", 1252},  // most of its locales
    {"eu", "ES", "", "eu-ES", 1252},
    {"eu", "ES", "euro", "eu-ES", 1252},
    {"eu", "FR", "", "eu", 1252},
    {"eu", "FR", "euro", "eu", 1252},
    {"fa", "", "", "", 1256},  // most of its locales
    {"fa", "IR", "", "fa-IR", 1256},
    {"ff", "", "", "", 1252},       // most of its locales
    {"ff", "", "latin", "", 1252},  // most of its locales
    {"ff", "SN", "", "ff-SN", 1252},
    {"ff", "SN", "latin", "ff-Latn-SN", 1252},
    {"fi", "", "", "", 1252},      // most of its locales
    {"fi", "", "euro", "", 1252},  // most of its locales
    {"fi", "FI", "", "fi-FI", 1252},
    {"fi", "FI", "euro", "fi-FI", 1252},
    {"fil", "", "", "", 1252},  // most of its locales
    {"fil", "PH", "", "fil-PH", 1252},
    {"fo", "", "", "", 1252},         // most of its locales
    {"fo", "DK", "", "fo-DK", 1252},  // Unicode only in Windows
    {"fo", "FO", "", "fo-FO", 1252},
    {"fr", "", "", "", 1252},      // most of its locales
    {"fr", "", "euro", "", 1252},  // most of its locales
    {"fr", "BE", "", "fr-BE", 1252},
    {"fr", "BE", "euro", "fr-BE", 1252},
    {"fr", "BF", "", "fr-BF", 1252},
    {"fr", "BI", "", "fr-BI", 1252},
    {"fr", "BJ", "", "fr-BJ", 1252},
    {"fr", "BL", "", "fr-BL", 1252},
    {"fr", "CA", "", "fr-CA", 1252},
    {"fr", "CD", "", "fr-CD", 1252},
    {"fr", "CF", "", "fr-CF", 1252},
    {"fr", "CG", "", "fr-CG", 1252},
    {"fr", "CH", "", "fr-CH", 1252},
    {"fr", "CI", "", "fr-CI", 1252},
    {"fr", "CM", "", "fr-CM", 1252},
    {"fr", "DJ", "", "fr-DJ", 1252},
    {"fr", "DZ", "", "fr-DZ", 1252},
    {"fr", "FR", "", "fr-FR", 1252},
    {"fr", "FR", "euro", "fr-FR", 1252},
    {"fr", "GA", "", "fr-GA", 1252},
    {"fr", "GF", "", "fr-GF", 1252},
    {"fr", "GN", "", "fr-GN", 1252},
    {"fr", "GP", "", "fr-GP", 1252},
    {"fr", "GQ", "", "fr-GQ", 1252},
    {"fr", "HT", "", "fr-HT", 1252},
    {"fr", "KM", "", "fr-KM", 1252},
    {"fr", "LU", "", "fr-LU", 1252},
    {"fr", "LU", "euro", "fr-LU", 1252},
    {"fr", "MA", "", "fr-MA", 1252},
    {"fr", "MC", "", "fr-MC", 1252},
    {"fr", "MF", "", "fr-MF", 1252},
    {"fr", "MG", "", "fr-MG", 1252},
    {"fr", "ML", "", "fr-ML", 1252},
    {"fr", "MQ", "", "fr-MQ", 1252},
    {"fr", "MR", "", "fr-MR", 1252},
    {"fr", "MU", "", "fr-MU", 1252},
    {"fr", "NC", "", "fr-NC", 1252},
    {"fr", "NE", "", "fr-NE", 1252},
    {"fr", "PF", "", "fr-PF", 1252},
    {"fr", "PM", "", "fr-PM", 1252},
    {"fr", "RE", "", "fr-RE", 1252},
    {"fr", "RW", "", "fr-RW", 1252},
    {"fr", "SC", "", "fr-SC", 1252},
    {"fr", "SN", "", "fr-SN", 1252},
    {"fr", "SY", "", "fr-SY", 1252},
    {"fr", "TD", "", "fr-TD", 1252},
    {"fr", "TG", "", "fr-TG", 1252},
    {"fr", "TN", "", "fr-TN", 1252},
    {"fr", "VU", "", "fr-VU", 1252},
    {"fr", "WF", "", "fr-WF", 1252},
    {"fr", "YT", "", "fr-YT", 1252},
    {"fur", "", "", "", 1252},          // most of its locales
    {"fur", "IT", "", "fur-IT", 1252},  // Unicode only in Windows
    {"fy", "", "", "", 1252},           // most of its locales
    {"fy", "DE", "", "fy", 1252},
    {"fy", "NL", "", "fy-NL", 1252},
    {"ga", "", "", "", 1252},         // most of its locales
    {"ga", "", "euro", "", 1252},     // most of its locales
    {"ga", "GB", "", "ga-GB", 1252},  // Unicode only in Windows
    {"ga", "IE", "", "ga-IE", 1252},
    {"ga", "IE", "euro", "ga-IE", 1252},
    {"gd", "", "", "", 1252},  // most of its locales
    {"gd", "GB", "", "gd-GB", 1252},
    {"gez", "", "", "", 1252},                 // most of its locales
    {"gez", "", "abegede", "", 1252},          // most of its locales
    {"gez", "ER", "", "gez-ER", 1252},         // unknown to Windows
    {"gez", "ER", "abegede", "gez-ER", 1252},  // unknown to Windows
    {"gez", "ET", "", "gez-ET", 1252},         // unknown to Windows
    {"gez", "ET", "abegede", "gez-ET", 1252},  // unknown to Windows
    {"gl", "", "", "", 1252},                  // most of its locales
    {"gl", "", "euro", "", 1252},              // most of its locales
    {"gl", "ES", "", "gl-ES", 1252},
    {"gl", "ES", "euro", "gl-ES", 1252},
    {"gu", "", "", "", 1252},         // most of its locales
    {"gu", "IN", "", "gu-IN", 1252},  // Unicode only in Windows
    {"gv", "", "", "", 1252},         // most of its locales
    {"gv", "GB", "", "gv-GB", 1252},  // Unicode only in Windows
    {"gv", "IM", "", "gv-IM", 1252},  // Unicode only in Windows
    {"ha", "", "", "", 1252},         // most of its locales
    {"ha", "", "latin", "", 1252},    // most of its locales
    {"ha", "NG", "", "ha-NG", 1252},
    {"ha", "NG", "latin", "ha-Latn-NG", 1252},
    {"hak", "", "", "", 1252},          // most of its locales
    {"hak", "TW", "", "hak-TW", 1252},  // unknown to Windows
    {"he", "", "", "", 1255},           // most of its locales
    {"he", "IL", "", "he-IL", 1255},
    {"hi", "", "", "", 1252},           // most of its locales
    {"hi", "IN", "", "hi-IN", 1252},    // Unicode only in Windows
    {"hif", "", "", "", 1252},          // most of its locales
    {"hif", "FJ", "", "hif-FJ", 1252},  // unknown to Windows
    {"hne", "", "", "", 1252},          // most of its locales
    {"hne", "IN", "", "hne-IN", 1252},  // unknown to Windows
    {"hr", "", "", "", 1250},           // most of its locales
    {"hr", "BA", "", "hr-BA", 1250},
    {"hr", "HR", "", "hr-HR", 1250},
    {"hsb", "", "", "", 1252},  // most of its locales
    {"hsb", "DE", "", "hsb-DE", 1252},
    {"ht", "", "", "", 1252},         // most of its locales
    {"ht", "HT", "", "ht-HT", 1252},  // unknown to Windows
    {"hu", "", "", "", 1250},         // most of its locales
    {"hu", "HU", "", "hu-HU", 1250},
    {"hy", "", "", "", 1252},         // most of its locales
    {"hy", "AM", "", "hy-AM", 1252},  // Unicode only in Windows
    {"ia", "", "", "", 1252},         // most of its locales
    {"ia", "FR", "", "ia", 1252},     // Unicode only in Windows
    {"id", "", "", "", 1252},         // most of its locales
    {"id", "ID", "", "id-ID", 1252},
    {"ig", "", "", "", 1252},  // most of its locales
    {"ig", "NG", "", "ig-NG", 1252},
    {"ik", "", "", "", 1252},         // most of its locales
    {"ik", "CA", "", "ik-CA", 1252},  // unknown to Windows
    {"in", "", "", "", 1252},         // most of its locales
    {"in", "ID", "", "id-ID", 1252},
    {"is", "", "", "", 1252},  // most of its locales
    {"is", "IS", "", "is-IS", 1252},
    {"it", "", "", "", 1252},      // most of its locales
    {"it", "", "euro", "", 1252},  // most of its locales
    {"it", "CH", "", "it-CH", 1252},
    {"it", "IT", "", "it-IT", 1252},
    {"it", "IT", "euro", "it-IT", 1252},
    {"it", "SM", "", "it-SM", 1252},
    {"it", "VA", "", "it-VA", 1252},       // Unicode only in Windows
    {"iu", "", "", "", 1252},              // most of its locales
    {"iu", "", "latin", "", 1252},         // most of its locales
    {"iu", "CA", "", "iu-Cans-CA", 1252},  // Unicode only in Windows
    {"iu", "CA", "latin", "iu-Latn-CA", 1252},
    {"iw", "", "", "", 1255},  // most of its locales
    {"iw", "IL", "", "he-IL", 1255},
    {"ja", "", "", "", 932},  // most of its locales
    {"ja", "JP", "", "ja-JP", 932},
    {"ji", "", "", "", 1252},           // most of its locales
    {"ji", "US", "", "yi", 1252},       // Unicode only in Windows
    {"ka", "", "", "", 1252},           // most of its locales
    {"ka", "GE", "", "ka-GE", 1252},    // Unicode only in Windows
    {"kab", "", "", "", 1252},          // most of its locales
    {"kab", "DZ", "", "kab-DZ", 1252},  // Unicode only in Windows
    {"kk", "", "", "", 1252},           // most of its locales
    {"kk", "KZ", "", "kk-KZ", 1252},    // Unicode only in Windows
    {"kl", "", "", "", 1252},           // most of its locales
    {"kl", "GL", "", "kl-GL", 1252},
    {"km", "", "", "", 1252},         // most of its locales
    {"km", "KH", "", "km-KH", 1252},  // Unicode only in Windows
    {"kn", "", "", "", 1252},         // most of its locales
    {"kn", "IN", "", "kn-IN", 1252},  // Unicode only in Windows
    {"ko", "", "", "", 949},          // most of its locales
    {"ko", "KP", "", "ko-KP", 1252},  // Unicode only in Windows
    {"ko", "KR", "", "ko-KR", 949},
    {"kok", "", "", "", 1252},                       // most of its locales
    {"kok", "IN", "", "kok-IN", 1252},               // Unicode only in Windows
    {"ks", "", "", "", 1252},                        // most of its locales
    {"ks", "", "devanagari", "", 1252},              // most of its locales
    {"ks", "IN", "", "ks-IN", 1252},                 // Unicode only in Windows
    {"ks", "IN", "devanagari", "ks-Deva-IN", 1252},  // Unicode only in Windows
    {"ku", "", "", "", 1252},                        // most of its locales
    {"ku", "TR", "", "ku-TR", 1252},                 // unknown to Windows
    {"kw", "", "", "", 1252},                        // most of its locales
    {"kw", "GB", "", "kw-GB", 1252},                 // Unicode only in Windows
    {"ky", "", "", "", 1251},                        // most of its locales
    {"ky", "KG", "", "ky-KG", 1251},
    {"lb", "", "", "", 1252},  // most of its locales
    {"lb", "LU", "", "lb-LU", 1252},
    {"lg", "", "", "", 1252},           // most of its locales
    {"lg", "UG", "", "lg-UG", 1252},    // Unicode only in Windows
    {"li", "", "", "", 1252},           // most of its locales
    {"li", "BE", "", "li-BE", 1252},    // unknown to Windows
    {"li", "NL", "", "li-NL", 1252},    // unknown to Windows
    {"lij", "", "", "", 1252},          // most of its locales
    {"lij", "IT", "", "lij-IT", 1252},  // unknown to Windows
    {"ln", "", "", "", 1252},           // most of its locales
    {"ln", "AO", "", "ln-AO", 1252},    // Unicode only in Windows
    {"ln", "CD", "", "ln-CD", 1252},    // Unicode only in Windows
    {"ln", "CF", "", "ln-CF", 1252},    // Unicode only in Windows
    {"ln", "CG", "", "ln-CG", 1252},    // Unicode only in Windows
    {"lo", "", "", "", 1252},           // most of its locales
    {"lo", "LA", "", "lo-LA", 1252},    // Unicode only in Windows
    {"lt", "", "", "", 1257},           // most of its locales
    {"lt", "LT", "", "lt-LT", 1257},
    {"lv", "", "", "", 1257},  // most of its locales
    {"lv", "LV", "", "lv-LV", 1257},
    {"lzh", "", "", "", 1252},          // most of its locales
    {"lzh", "TW", "", "lzh-TW", 1252},  // unknown to Windows
    {"mag", "", "", "", 1252},          // most of its locales
    {"mag", "IN", "", "mag-IN", 1252},  // unknown to Windows
    {"mai", "", "", "", 1252},          // most of its locales
    {"mai", "IN", "", "mai-IN", 1252},  // Unicode only in Windows
    {"mai", "NP", "", "mai", 1252},     // Unicode only in Windows
    {"mfe", "", "", "", 1252},          // most of its locales
    {"mfe", "MU", "", "mfe-MU", 1252},  // Unicode only in Windows
    {"mg", "", "", "", 1252},           // most of its locales
    {"mg", "MG", "", "mg-MG", 1252},    // Unicode only in Windows
    {"mhr", "", "", "", 1252},          // most of its locales
    {"mhr", "RU", "", "mhr-RU", 1252},  // unknown to Windows
    {"mi", "", "", "", 1252},           // most of its locales
    {"mi", "NZ", "", "mi-NZ", 1252},    // Unicode only in Windows
    {"miq", "", "", "", 1252},          // most of its locales
    {"miq", "NI", "", "miq-NI", 1252},  // unknown to Windows
    {"mjw", "", "", "", 1252},          // most of its locales
    {"mjw", "IN", "", "mjw-IN", 1252},  // unknown to Windows
    {"mk", "", "", "", 1251},           // most of its locales
    {"mk", "MK", "", "mk-MK", 1251},
    {"ml", "", "", "", 1252},         // most of its locales
    {"ml", "IN", "", "ml-IN", 1252},  // Unicode only in Windows
    {"mn", "", "", "", 1251},         // most of its locales
    {"mn", "MN", "", "mn-MN", 1251},
    {"mni", "", "", "", 1252},          // most of its locales
    {"mni", "IN", "", "mni-IN", 1252},  // Unicode only in Windows
    {"mnw", "", "", "", 1252},          // most of its locales
    {"mnw", "MM", "", "mnw-MM", 1252},  // unknown to Windows
    {"mr", "", "", "", 1252},           // most of its locales
    {"mr", "IN", "", "mr-IN", 1252},    // Unicode only in Windows
    {"ms", "", "", "", 1252},           // most of its locales
    {"ms", "BN", "", "ms-BN", 1252},
    {"ms", "ID", "", "ms-ID", 1252},
    {"ms", "MY", "", "ms-MY", 1252},
    {"ms", "SG", "", "ms-SG", 1252},
    {"mt", "", "", "", 1252},                     // most of its locales
    {"mt", "MT", "", "mt-MT", 1252},              // Unicode only in Windows
    {"my", "", "", "", 1252},                     // most of its locales
    {"my", "MM", "", "my-MM", 1252},              // Unicode only in Windows
    {"nan", "", "", "", 1252},                    // most of its locales
    {"nan", "", "latin", "", 1252},               // most of its locales
    {"nan", "TW", "", "nan-TW", 1252},            // unknown to Windows
    {"nan", "TW", "latin", "nan-Latn-TW", 1252},  // unknown to Windows
    {"nb", "", "", "", 1252},                     // most of its locales
    {"nb", "NO", "", "nb-NO", 1252},
    {"nb", "SJ", "", "nb-SJ", 1252},
    {"nds", "", "", "", 1252},          // most of its locales
    {"nds", "DE", "", "nds-DE", 1252},  // Unicode only in Windows
    {"nds", "NL", "", "nds-NL", 1252},  // Unicode only in Windows
    {"ne", "", "", "", 1252},           // most of its locales
    {"ne", "IN", "", "ne-IN", 1252},    // Unicode only in Windows
    {"ne", "NP", "", "ne-NP", 1252},    // Unicode only in Windows
    {"nhn", "", "", "", 1252},          // most of its locales
    {"nhn", "MX", "", "nhn-MX", 1252},  // unknown to Windows
    {"niu", "", "", "", 1252},          // most of its locales
    {"niu", "NU", "", "niu-NU", 1252},  // unknown to Windows
    {"niu", "NZ", "", "niu-NZ", 1252},  // unknown to Windows
    {"nl", "", "", "", 1252},           // most of its locales
    {"nl", "", "euro", "", 1252},       // most of its locales
    {"nl", "AW", "", "nl-AW", 1252},
    {"nl", "BE", "", "nl-BE", 1252},
    {"nl", "BE", "euro", "nl-BE", 1252},
    {"nl", "BQ", "", "nl-BQ", 1252},
    {"nl", "CW", "", "nl-CW", 1252},
    {"nl", "NL", "", "nl-NL", 1252},
    {"nl", "NL", "euro", "nl-NL", 1252},
    {"nl", "SR", "", "nl-SR", 1252},
    {"nl", "SX", "", "nl-SX", 1252},
    {"nn", "", "", "", 1252},  // most of its locales
    {"nn", "NO", "", "nn-NO", 1252},
    {"nr", "", "", "", 1252},         // most of its locales
    {"nr", "ZA", "", "nr-ZA", 1252},  // Unicode only in Windows
    {"nso", "", "", "", 1252},        // most of its locales
    {"nso", "ZA", "", "nso-ZA", 1252},
    {"oc", "", "", "", 1252},  // most of its locales
    {"oc", "FR", "", "oc-FR", 1252},
    {"om", "", "", "", 1252},         // most of its locales
    {"om", "ET", "", "om-ET", 1252},  // Unicode only in Windows
    {"om", "KE", "", "om-KE", 1252},  // Unicode only in Windows
    {"or", "", "", "", 1252},         // most of its locales
    {"or", "IN", "", "or-IN", 1252},  // Unicode only in Windows
    {"os", "", "", "", 1252},         // most of its locales
    {"os", "GE", "", "os-GE", 1252},  // Unicode only in Windows
    {"os", "RU", "", "os-RU", 1252},  // Unicode only in Windows
    {"pa", "", "", "", 1252},         // most of its locales
    {"pa", "IN", "", "pa-IN", 1252},  // Unicode only in Windows
    {"pa", "PK", "", "pa-Arab-PK", 1256},
    {"pap", "", "", "", 1252},          // most of its locales
    {"pap", "AW", "", "pap-AW", 1252},  // unknown to Windows
    {"pap", "CW", "", "pap-CW", 1252},  // unknown to Windows
    {"pl", "", "", "", 1250},           // most of its locales
    {"pl", "PL", "", "pl-PL", 1250},
    {"ps", "", "", "", 1252},         // most of its locales
    {"ps", "AF", "", "ps-AF", 1252},  // Unicode only in Windows
    {"ps", "PK", "", "ps-PK", 1252},  // Unicode only in Windows
    {"pt", "", "", "", 1252},         // most of its locales
    {"pt", "", "euro", "", 1252},     // most of its locales
    {"pt", "AO", "", "pt-AO", 1252},
    {"pt", "BR", "", "pt-BR", 1252},
    {"pt", "CH", "", "pt-CH", 1252},  // Unicode only in Windows
    {"pt", "CV", "", "pt-CV", 1252},
    {"pt", "GQ", "", "pt-GQ", 1252},  // Unicode only in Windows
    {"pt", "GW", "", "pt-GW", 1252},
    {"pt", "LU", "", "pt-LU", 1252},  // Unicode only in Windows
    {"pt", "MO", "", "pt-MO", 1252},
    {"pt", "MZ", "", "pt-MZ", 1252},
    {"pt", "PT", "", "pt-PT", 1252},
    {"pt", "PT", "euro", "pt-PT", 1252},
    {"pt", "ST", "", "pt-ST", 1252},
    {"pt", "TL", "", "pt-TL", 1252},
    {"quz", "", "", "", 1252},  // most of its locales
    {"quz", "BO", "", "quz-BO", 1252},
    {"quz", "EC", "", "quz-EC", 1252},
    {"quz", "PE", "", "quz-PE", 1252},
    {"raj", "", "", "", 1252},          // most of its locales
    {"raj", "IN", "", "raj-IN", 1252},  // unknown to Windows
    {"rif", "", "", "", 1252},          // most of its locales
    {"rif", "MA", "", "rif-MA", 1252},  // unknown to Windows
    {"ro", "", "", "", 1250},           // most of its locales
    {"ro", "MD", "", "ro-MD", 1250},
    {"ro", "RO", "", "ro-RO", 1250},
    {"ru", "", "", "", 1251},  // most of its locales
    {"ru", "BY", "", "ru-BY", 1251},
    {"ru", "KG", "", "ru-KG", 1251},
    {"ru", "KZ", "", "ru-KZ", 1251},
    {"ru", "MD", "", "ru-MD", 1251},
    {"ru", "RU", "", "ru-RU", 1251},
    {"ru", "UA", "", "ru-UA", 1251},
    {"rw", "", "", "", 1252},  // most of its locales
    {"rw", "RW", "", "rw-RW", 1252},
    {"sa", "", "", "", 1252},         // most of its locales
    {"sa", "IN", "", "sa-IN", 1252},  // Unicode only in Windows
    {"sah", "", "", "", 1251},        // most of its locales
    {"sah", "RU", "", "sah-RU", 1251},
    {"sat", "", "", "", 1252},           // most of its locales
    {"sat", "IN", "", "sat", 1252},      // Unicode only in Windows
    {"sc", "", "", "", 1252},            // most of its locales
    {"sc", "IT", "", "sc-IT", 1252},     // Unicode only in Windows
    {"sd", "", "", "", 1256},            // most of its locales
    {"sd", "", "devanagari", "", 1252},  // most of its locales
    {"sd", "IN", "", "sd-Arab", 1256},
    {"sd", "IN", "devanagari", "sd-Deva-IN", 1252},  // Unicode only in Windows
    {"se", "", "", "", 1252},                        // most of its locales
    {"se", "FI", "", "se-FI", 1252},
    {"se", "NO", "", "se-NO", 1252},
    {"se", "SE", "", "se-SE", 1252},
    {"sgs", "", "", "", 1252},          // most of its locales
    {"sgs", "LT", "", "sgs-LT", 1252},  // unknown to Windows
    {"shn", "", "", "", 1252},          // most of its locales
    {"shn", "MM", "", "shn-MM", 1252},  // unknown to Windows
    {"shs", "", "", "", 1252},          // most of its locales
    {"shs", "CA", "", "shs-CA", 1252},  // unknown to Windows
    {"si", "", "", "", 1252},           // most of its locales
    {"si", "LK", "", "si-LK", 1252},    // Unicode only in Windows
    {"sid", "", "", "", 1252},          // most of its locales
    {"sid", "ET", "", "sid-ET", 1252},  // unknown to Windows
    {"sk", "", "", "", 1250},           // most of its locales
    {"sk", "SK", "", "sk-SK", 1250},
    {"sl", "", "", "", 1250},  // most of its locales
    {"sl", "SI", "", "sl-SI", 1250},
    {"sm", "", "", "", 1252},         // most of its locales
    {"sm", "WS", "", "sm-WS", 1252},  // unknown to Windows
    {"so", "", "", "", 1252},         // most of its locales
    {"so", "DJ", "", "so-DJ", 1252},  // Unicode only in Windows
    {"so", "ET", "", "so-ET", 1252},  // Unicode only in Windows
    {"so", "KE", "", "so-KE", 1252},  // Unicode only in Windows
    {"so", "SO", "", "so-SO", 1252},  // Unicode only in Windows
    {"sq", "", "", "", 1250},         // most of its locales
    {"sq", "AL", "", "sq-AL", 1250},
    {"sq", "MK", "", "sq-MK", 1250},
    {"sq", "XK", "", "sq-XK", 1250},
    {"sr", "", "", "", 1251},          // most of its locales
    {"sr", "", "cyrillic", "", 1251},  // most of its locales
    {"sr", "", "latin", "", 1250},     // most of its locales
    {"sr", "ME", "", "sr-Cyrl-ME", 1251},
    {"sr", "ME", "cyrillic", "sr-Cyrl-ME", 1251},
    {"sr", "ME", "latin", "sr-Latn-ME", 1250},
    {"sr", "RS", "", "sr-Cyrl-RS", 1251},
    {"sr", "RS", "cyrillic", "sr-Cyrl-RS", 1251},
    {"sr", "RS", "latin", "sr-Latn-RS", 1250},
    {"ss", "", "", "", 1252},         // most of its locales
    {"ss", "SZ", "", "ss-SZ", 1252},  // Unicode only in Windows
    {"ss", "ZA", "", "ss-ZA", 1252},  // Unicode only in Windows
    {"st", "", "", "", 1252},         // most of its locales
    {"st", "LS", "", "st-LS", 1252},  // Unicode only in Windows
    {"st", "ZA", "", "st-ZA", 1252},  // Unicode only in Windows
    {"sv", "", "", "", 1252},         // most of its locales
    {"sv", "", "euro", "", 1252},     // most of its locales
    {"sv", "AX", "", "sv-AX", 1252},
    {"sv", "FI", "", "sv-FI", 1252},
    {"sv", "FI", "euro", "sv-FI", 1252},
    {"sv", "SE", "", "sv-SE", 1252},
    {"sw", "", "", "", 1252},  // most of its locales
    {"sw", "CD", "", "sw-CD", 1252},
    {"sw", "KE", "", "sw-KE", 1252},
    {"sw", "TZ", "", "sw-TZ", 1252},
    {"sw", "UG", "", "sw-UG", 1252},
    {"syr", "", "", "syr", 1252},       // Unicode only in Windows
    {"syr", "SY", "", "syr-SY", 1252},  // Unicode only in Windows
    {"szl", "", "", "", 1252},          // most of its locales
    {"szl", "PL", "", "szl-PL", 1252},  // unknown to Windows
    {"ta", "", "", "", 1252},           // most of its locales
    {"ta", "IN", "", "ta-IN", 1252},    // Unicode only in Windows
    {"ta", "LK", "", "ta-LK", 1252},    // Unicode only in Windows
    {"ta", "MY", "", "ta-MY", 1252},    // Unicode only in Windows
    {"ta", "SG", "", "ta-SG", 1252},    // Unicode only in Windows
    {"tcy", "", "", "", 1252},          // most of its locales
    {"tcy", "IN", "", "tcy-IN", 1252},  // unknown to Windows
    {"te", "", "", "", 1252},           // most of its locales
    {"te", "IN", "", "te-IN", 1252},    // Unicode only in Windows
    {"tg", "", "", "", 1251},           // most of its locales
    {"tg", "", "cyrillic", "", 1251},   // most of its locales
    {"tg", "TJ", "", "tg-TJ", 1251},
    {"tg", "TJ", "cyrillic", "tg-Cyrl-TJ", 1251},
    {"th", "", "", "", 874},  // most of its locales
    {"th", "TH", "", "th-TH", 874},
    {"the", "", "", "", 1252},          // most of its locales
    {"the", "NP", "", "the-NP", 1252},  // unknown to Windows
    {"ti", "", "", "", 1252},           // most of its locales
    {"ti", "ER", "", "ti-ER", 1252},    // Unicode only in Windows
    {"ti", "ET", "", "ti-ET", 1252},    // Unicode only in Windows
    {"tig", "", "", "", 1252},          // most of its locales
    {"tig", "ER", "", "tig-ER", 1252},  // Unicode only in Windows
    {"tk", "", "", "", 1250},           // most of its locales
    {"tk", "TM", "", "tk-TM", 1250},
    {"tl", "", "", "", 1252},         // most of its locales
    {"tl", "PH", "", "tl-PH", 1252},  // unknown to Windows
    {"tn", "", "", "", 1252},         // most of its locales
    {"tn", "BW", "", "tn-BW", 1252},
    {"tn", "ZA", "", "tn-ZA", 1252},
    {"to", "", "", "", 1252},           // most of its locales
    {"to", "TO", "", "to-TO", 1252},    // Unicode only in Windows
    {"tpi", "", "", "", 1252},          // most of its locales
    {"tpi", "PG", "", "tpi-PG", 1252},  // unknown to Windows
    {"tr", "", "", "", 1254},           // most of its locales
    {"tr", "CY", "", "tr-CY", 1254},
    {"tr", "TR", "", "tr-TR", 1254},
    {"ts", "", "", "", 1252},         // most of its locales
    {"ts", "ZA", "", "ts-ZA", 1252},  // Unicode only in Windows
    {"tt", "", "", "", 1251},         // most of its locales
    {"tt", "", "iqtelif", "", 1252},  // most of its locales
    {"tt", "RU", "", "tt-RU", 1251},
    {"tt", "RU", "iqtelif", "tt-Latn-RU", 1252},  // unknown to Windows
    {"ug", "", "", "", 1256},                     // most of its locales
    {"ug", "CN", "", "ug-CN", 1256},
    {"uk", "", "", "", 1251},  // most of its locales
    {"uk", "UA", "", "uk-UA", 1251},
    {"unm", "", "", "", 1252},          // most of its locales
    {"unm", "US", "", "unm-US", 1252},  // unknown to Windows
    {"ur", "", "", "", 1256},           // most of its locales
    {"ur", "IN", "", "ur-IN", 1256},
    {"ur", "PK", "", "ur-PK", 1256},
    {"uz", "", "", "", 1254},          // most of its locales
    {"uz", "", "cyrillic", "", 1251},  // most of its locales
    {"uz", "", "latin", "", 1254},     // most of its locales
    {"uz", "UZ", "", "uz-Latn-UZ", 1254},
    {"uz", "UZ", "cyrillic", "uz-Cyrl-UZ", 1251},
    {"uz", "UZ", "latin", "uz-Latn-UZ", 1254},
    {"ve", "", "", "", 1252},         // most of its locales
    {"ve", "ZA", "", "ve-ZA", 1252},  // Unicode only in Windows
    {"vi", "", "", "", 1258},         // most of its locales
    {"vi", "VN", "", "vi-VN", 1258},
    {"wa", "", "", "", 1252},      // most of its locales
    {"wa", "", "euro", "", 1252},  // most of its locales
    {"wa", "BE", "", "wa-BE", 1252},
    {"wa", "BE", "euro", "wa-BE", 1252},
    {"wae", "", "", "", 1252},          // most of its locales
    {"wae", "CH", "", "wae-CH", 1252},  // Unicode only in Windows
    {"wal", "", "", "", 1252},          // most of its locales
    {"wal", "ET", "", "wal-ET", 1252},  // Unicode only in Windows
    {"wo", "", "", "", 1252},           // most of its locales
    {"wo", "SN", "", "wo-SN", 1252},
    {"xh", "", "", "", 1252},  // most of its locales
    {"xh", "ZA", "", "xh-ZA", 1252},
    {"yi", "", "", "", 1252},      // most of its locales
    {"yi", "US", "", "yi", 1252},  // Unicode only in Windows
    {"yo", "", "", "", 1252},      // most of its locales
    {"yo", "BJ", "", "yo-BJ", 1252},
    {"yo", "NG", "", "yo-NG", 1252},
    {"yue", "", "", "", 1252},          // most of its locales
    {"yue", "HK", "", "yue-HK", 1252},  // unknown to Windows
    {"yuw", "", "", "", 1252},          // most of its locales
    {"yuw", "PG", "", "yuw-PG", 1252},  // unknown to Windows
    {"zh", "", "", "", 936},            // most of its locales
    {"zh", "CN", "", "zh-CN", 936},
    {"zh", "HK", "", "zh-HK", 950},
    {"zh", "MO", "", "zh-MO", 950},
    {"zh", "SG", "", "zh-SG", 936},
    {"zh", "TW", "", "zh-TW", 950},
    {"zu", "", "", "", 1252},  // most of its locales
    {"zu", "ZA", "", "zu-ZA", 1252},
};

}  // namespace

std::span<const LocalePage> localePages() {
    return kRows;
}

}  // namespace quillane
