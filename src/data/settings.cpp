/*
 * Fills in the start settings from what the machine reports, and stores the text code beside the
 * spoken language so that the two stay in step.
 */
#include "data/settings.h"

#include "engine/machine/machine.h"

namespace brindlecart {
namespace {

// Each limit is one below the nominal rate, so a reported 59 gives 60 and 119 gives 120. At 58 the
// answer is 30, but 0 means unknown and gives 60.
frame_rate_option frame_rate_for(int hertz)
{
    if (hertz >= 239)
        return frame_rate_option::fps_240;
    if (hertz >= 119)
        return frame_rate_option::fps_120;
    const bool unknown = hertz == 0;
    return hertz >= 59 || unknown ? frame_rate_option::fps_60 : frame_rate_option::fps_30;
}

} // namespace

user_data_struct user_data_struct::for_machine(const machine& host)
{
    user_data_struct ud;
    const std::string system_language = host.language();
    ud.set_language(system_language == "sv"      ? language::swedish
                    : system_language == "en-us" ? language::us_english
                                                 : language::english);
    ud.frame_rate = frame_rate_for(host.refresh_rate());
    return ud;
}

void user_data_struct::set_language(language spoken)
{
    lang_setting = spoken;
    loc = language_code::of(text_language_of(spoken));
}

} // namespace brindlecart
