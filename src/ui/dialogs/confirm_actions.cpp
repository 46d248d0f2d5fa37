/*
 * Carries out what the player has agreed to in a question dialog, turning the dialog's value into
 * a request. Purchases look the value up in a catalogue or pass it on as it is, then go out
 * through the server layer, the legacy facade or the web view. The functions about people find
 * their target in the open message, the selected ranking row or the Kakao friend list. State that
 * a reply may need, such as the purchase context, is set before the request is sent.
 */
#include "ui/dialogs/confirm_actions.h"

#include "engine/base/log.h"
#include "host/kakao.h"
#include "host/qx_web_view.h"
#include "net/legacy/legacy_facade.h"
#include "net/server_loading_layer.h"
#include "state/dao.h"
#include "ui/lobby.h"
#include "ui/price_check.h"
#include "ui/weighted_roll.h"

namespace jolvak {
namespace {

namespace log = engine::log;

// The weights add up to 1000, which is why a roll runs from 0 to 999: 125 is 12.5 per cent and 50
// is 5 per cent. Whoever changes one weight must balance it with another.
constexpr Chance<int> kRandomBox[] = {
    {100, item::StrongTimingShoes}, {100, item::StrongShield},    {100, item::StrongDistanceUp},
    {100, item::StrongStartFever},  {100, item::StrongLastFever}, {125, item::ScoreBonus},
    {125, item::CoinBonus},         {100, item::LastChance},      {100, item::BigJump},
    {50, item::RelayAmulet},
};

// Null covers three cases: no lobby, a lobby that shows something other than messages, and a
// message page with no message being acted on.
const VeltraMessageDTO* openMessage() {
    const Lobby* root = findLobby();
    return root && root->getUiType() == UiType::Messages ? DAO::getInstance()->mailbox.receiveMessage.get() : nullptr;
}

// The account's user info must already be loaded, as the pointer is dereferenced without a test.
const VeltraUserDTO& player() {
    return *DAO::getInstance()->account.veltraUserInfo;
}

} // namespace

// The swap comes after the draw, so the table needs no second version. With one hero, the relay
// amulet's weight of 50 falls to the coin bonus, which then stands at 175 in 1000.
int randomBoxPrize(int roll, int heroesOwned) {
    const int prize = prizeFor(kRandomBox, roll);
    return prize == item::RelayAmulet && heroesOwned < 2 ? item::CoinBonus : prize;
}

void heroAccounts(int heroCode) {
    serverLayer().sendAndWait(Request::PurchaseCharacter, _putJson("chaCode", std::to_string(heroCode)));
}

void itemAccounts(int itemCode) {
    // The prize is drawn here, before the request, and the server is told the result. Any other
    // item is its own prize.
    const int prize =
        itemCode == item::RandomBox ? randomBoxPrize(rollFor(kRandomBox), inventory().heroesOwned()) : itemCode;
    lobby().setRandomBox(prize);

    // Looked up by what was bought and not by the prize, so a random box is priced as a box.
    const VeltraPointItemDTO* product = catalogues().pointItemDict.find(itemCode);
    if (!product || !canAfford(item::Coins, product->nSalePrice)) {
        log::debug("구매불가");
        return;
    }
    log::debug("selectItemNum:{}", itemCode);
    // Holds the code that was bought, which for a random box differs from the itemCode sent below.
    serverLayer().purchaseContext = itemCode;
    // The box says so, and the server charges the box's price whatever its prize.
    const std::string boxMember = itemCode == item::RandomBox ? _putJsonInt("randomBox", 1) : "";
    // For a random box the two codes come from different places: itemType is the box's own type,
    // while itemCode is the drawn prize.
    serverLayer().sendAndWait(Request::PurchaseGameItem,
                              joinMembers({_putJson("itemType", std::to_string(product->nType)),
                                           _putJson("itemCode", std::to_string(prize)), boxMember}));
}

void coinAccounts(int productId) {
    serverLayer().sendAndWait(Request::PurchaseCoin, _putJsonInt("itemCode", productId));
}

void singleCharmAccounts(int productId) {
    serverLayer().sendAndWait(Request::PurchasePlayPoint, _putJsonInt("itemCode", productId));
}

void coupleCharmAccounts(int productId) {
    legacyFacade().Send_PointShopResult(productId);
}

void friendShop(int productId) {
    legacyFacade().Send_PointShopResult(productId);
}

void goldAccounts(int billCode) {
    log::debug("결재창으로 감::");
    // A code that the catalogue lacks opens no payment page.
    if (const VeltraCashItemDTO* pack = catalogues().cashItemDict.find(billCode)) {
        QXWebView::create()->sendPurchase(std::to_string(billCode), std::to_string(pack->nIndex),
                                          std::to_string(pack->nPrice));
    }
}

void goldGiftAccounts(int billCode) {
    log::debug("선물보내기 결재창으로 감");
    log::debug("상품번호 :{}", billCode);
    const VeltraCashItemDTO* pack = catalogues().cashItemDict.find(billCode);
    const std::string receiver = giftReceiver();
    // Both the pack and the receiver are settled before the first send, so a gift is never
    // reported halfway.
    if (!pack || receiver.empty())
        return;
    legacyFacade().Send_ShopResult(receiver, "{T=7}", pack->nIndex);
    legacyFacade().Send_PointShopResult(item::DailySendGiftCount);
}

// The parameter is there so that the function fits the dialog table's action pointer.
void rankAccounts(int) {
    serverLayer().rankRefreshFlag = true;
    serverLayer().sendAndWait(Request::GlobalRankingList);
}

void sendInviteMessage(int friendIndex) {
    const KakaoDTO* invited = DAO::getInstance()->getKakaoFriendData(friendIndex);
    if (!invited)
        return;
    gcKakao.Kakao_Message(invited->kakaoId, "졸박콩콩으로 초대합니다.", "");
    legacyFacade().Send_UserFriendRequestDatas(invited->kakaoId, SocialRequest::Invitation);
}

void sendRequestFriendMessage(int) {
    log::debug("추천친구 친구 신청");
    const std::string target = otherPartyOfOpenMessage().value_or(Party{}).id;
    legacyFacade().Send_MessageData(SocialRequest::FriendRequest, target, 0, 0, 0, 0, friendRequestBody(), 1);
    legacyFacade().Send_UserFriendRequestDatas(target, SocialRequest::FriendRequest);
}

std::optional<Party> otherPartyOfOpenMessage() {
    const VeltraMessageDTO* message = openMessage();
    if (!message)
        return std::nullopt;
    // F and L are the two ends of the message. If F is the player, the other party is L: with F=12
    // and L=34, player 12 gets 34 and player 34 gets 12.
    return message->bodyF == player().strAuthSeq ? Party{message->bodyL, message->bodyLN}
                                                 : Party{message->bodyF, message->bodyFN};
}

std::string giftReceiver() {
    if (const VeltraMessageDTO* message = openMessage())
        return message->strAuthSeq;
    // An open message takes precedence over the ranking. With no row selected the index is -1, and
    // a row that is not found gives an empty id.
    const VeltraRankDTO* rank =
        elementAt(DAO::getInstance()->rankings.veltraRankInfoAll, lobby().selectedRankingRow().value_or(-1));
    return rank ? rank->strUserID : "";
}

// Doubled braces come out as single ones, so the text starts "{T=3,F=". The five single pairs are
// filled in order with F, FN, FP, FH and ID, and the arguments must keep that order.
std::string friendRequestBody() {
    return fmt::format("{{T=3,F={},FN={},FP={},FH={},L=0,LN=0,LP=0,LH=0,S=0,D=0,M=0,C=0,KEY=friend,ID={}}}",
                       player().strAuthSeq, player().strNickName, inventory().count(item::ProfileImage),
                       inventory().count(item::PlayHero), player().strLoginID);
}

} // namespace jolvak
