/*
 * Puts a purchase question and a house ad on screen for the desktop services, which reach them
 * through two functions bound at start. Each request brings its own callback: the sheet calls it
 * when the player confirms or goes back, the ad once its countdown has run out. The same start-up
 * step tells the backend about saves.
 */
#include "app/ServiceOverlays.h"

#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "persistence/DataManager.h"
#include "platform/desktop/DesktopServices.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(StoreSheet);
REGISTER_COMPONENT(HouseAdScreen);
REGISTER_COMPONENT(ServiceOverlays);

void StoreSheet::Ask(const Platform::Product& product, std::function<void(bool)> answer) {
    _answer = std::move(answer);
    // The market's own name and price for what it sells, in the player's language, as its card shows them.
    if (const MarketGemData* offer = _market->GemOfferFor(product.id)) {
        _product->SetTerm(offer->title.path);
        _price->SetText(offer->PriceText());
    } else {
        _product->SetText(product.localizedTitle);
        _price->SetText(product.localizedPriceString);
    }
    Show();
    TakeBackKey();
}

void StoreSheet::Close(bool confirmed) {
    // The answer is emptied before it is called, so a second press during the hiding finds none
    // and returns.
    if (!_answer) return;
    AnimatedHide();
    std::exchange(_answer, {})(confirmed);
}

void HouseAdScreen::Play(std::function<void()> finished) {
    // With three slogans, four showings take numbers 0, 1, 2 and 0. Check requires one slogan, as
    // the modulo needs.
    _slogan->SetTerm(_slogans.at(_showings++ % _slogans.size()).path);
    Show();
    TakeBackKey();
    StartRoutine(CountDown(std::move(finished)));
}

Routine HouseAdScreen::CountDown(std::function<void()> finished) {
    for (float elapsed = 0; elapsed < _seconds; elapsed += Time::UnscaledDelta()) {
        // Rounded up, five seconds count from 5 to 1 and never show 0.
        _countdown->SetText(Format(Localization::Translate("services.ad.countdown"), std::ceil(_seconds - elapsed)));
        _progress->SetFillAmount(elapsed / _seconds);
        co_await NextFrame();
    }
    AnimatedHide(finished);
}

void ServiceOverlays::Start() {
    Platform::DesktopServices& services = Platform::DesktopServices::Get();
    services.store.confirmSheet = Bind(_storeSheet.Get(), &StoreSheet::Ask);
    services.ads.screen = Bind(_houseAd.Get(), &HouseAdScreen::Play);
    if (const auto saves = DataManager::Instance()) {
        services.backend.AwaitSaves();
        saves->DataSaved.Add(this, [](DataManager::Record&, const DataFile&, const FileResult& result) {
            // A failed write is not reported.
            if (result) Platform::DesktopServices::Get().backend.SaveWritten();
        });
    }
}

}  // namespace Fizzwick2
