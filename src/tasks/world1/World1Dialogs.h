// Every line the townspeople and the heroes of world 1 say, in English and Russian, grouped
// by task. The quest script picks a group and plays it into a dialog record.
#pragma once

#include <vector>

struct DialogLine {
    // 0: the hero who started the task; -1 Rich, -2 Jack; positive: a townsperson.
    int speaker;
    const char* en;
    const char* ru;
};

using DialogLines = std::vector<DialogLine>;

namespace World1Dialogs {

constexpr int H = 0;
constexpr int Rich = -1;
constexpr int Jack = -2;
constexpr int Boatman = 2;
constexpr int Wizard = 4;
constexpr int Mayor = 5;
constexpr int Kathy = 6;
constexpr int Banker = 7;
constexpr int Pointsman = 8;
constexpr int Officer = 9;
constexpr int Soldier = 10;
constexpr int Veteran = 11;
constexpr int Gamin = 12;
constexpr int Worker = 13;
constexpr int Lumberjack = 14;
constexpr int Fogner = 15;
constexpr int Mizeron = 16;
constexpr int MarketWorker = 17;
constexpr int Miller = 18;

// Said by whichever hero stands somewhere he has no business.
inline const DialogLines NothingHere = {
    {H, "There is nothing to do here.", "Нечего мне сейчас тут делать."},
    {H, "Better go where I'm really needed.", "Лучше пойду туда, где от меня есть толк."},
};

// 1: the fishing spot.
inline const DialogLines T1_NicePlace = {
    {H, "Nice place! Once I get the farm back, I’ll throw a great party here!",
     "Нормальное местечко. Как верну себе ферму, обязательно устрою тут тусовку."},
    {H, "No time for parties now, though. The road out west is blocked.",
     "Только сейчас не до тусовок. Дорога на запад завалена."},
};
inline const DialogLines T1_NeedRod = {
    {H,
     "Fish splash right by the shore. The wizard wants one, but I can't catch it with my bare "
     "hands.",
     "Рыба плещется прямо у берега. Маг хочет рыбу, но голыми руками её не поймать."},
    {H, "The boatman must have a fishing rod. I should ask him.",
     "У лодочника наверняка есть удочка. Надо к нему сходить."},
};

// 2: a house.
inline const DialogLines T2_House = {
    {H, "There is nothing to do here.", "Нечего мне сейчас тут делать."},
    {H, "Nobody's home, and I have no business with them anyway.",
     "Дома никого, да и дел у меня к ним нет."},
};

// 3: the boatman's house.
inline const DialogLines T3_House = {
    {H, "It looks like a boatman's house. And what do I do in a strange home?",
     "Похоже на дом лодочника. И что мне делать в чужом доме?"},
    {H, "Without the owner's word I'm not going in.", "Без разрешения хозяина я туда не полезу."},
};

// 4: the boatman.
inline const DialogLines T4_Offer = {
    {Boatman, "Hey, man! Wanna earn some extra money? Catch me fish!",
     "Эй, мужик! Хочешь подзаработать? Поймай мне рыбу!"},
    {H, "Funny, I need a fish myself. The wizard wants one for clearing the road.",
     "Забавно, мне самому нужна рыба. Маг просит её за то, что уберет камень с дороги."},
    {Boatman, "Ha! Then take my fishing rod. It's in my house, right behind me. Go in, I allow it.",
     "Ха! Тогда бери мою удочку. Она у меня в доме, прямо за мной. Заходи, разрешаю."},
    {H, "Thanks! The fishing spot by the water it is, then.",
     "Спасибо! Значит, иду на рыбное место у воды."},
};
inline const DialogLines T4_Busy = {
    {Boatman, "Don't stand in my light, man. I'm busy with the boat.",
     "Не стой над душой, мужик. Я лодкой занят."},
    {H, "Sorry. I'll come back when I have a reason.", "Извини. Зайду, когда будет повод."},
};
inline const DialogLines T4_TakeRod = {
    {Boatman, "The rod is in my house, I told you. Take it and go fishing!",
     "Удочка в доме, я же сказал. Бери и иди рыбачить!"},
    {H, "Right, right. The house behind you.", "Понял, понял. Дом у тебя за спиной."},
};
inline const DialogLines T4_HasRod = {
    {Boatman, "You already have my rod. The fishing spot is by the water, go!",
     "Удочка моя у тебя уже есть. Рыбное место у воды, давай!"},
    {H, "I'm on my way.", "Уже иду."},
};
inline const DialogLines T4_NotJack = {
    {Boatman, "And who are you? I only deal with the farm's owner himself.",
     "А ты кто такой? Я дела веду только с самим хозяином фермы."},
    {Jack, "Fine, I'll send Rich.", "Ладно, пришлю Рича."},
};
inline const DialogLines T4_Mizeron = {
    {H, "Mizeron from the market wants you back at work. He needs his boats running again.",
     "Мизерон с рынка зовет тебя обратно на работу. Ему снова нужны лодки."},
    {Boatman, "Mizeron? He pays well. Tell him I'll be at the pier tomorrow.",
     "Мизерон? Он хорошо платит. Скажи ему, что завтра буду на причале."},
    {H, "Deal. I'll tell him right away.", "Договорились. Сейчас же ему передам."},
};

// 6: the rubble on the road.
inline const DialogLines T6_Rubble = {
    {H, "Whoa! What is this junk doing on the road? And how did it get here? We’ll deal with it.",
     "Опачки! Что это за фигня на дороге? И как оно сюда попало? Разберемся."},
    {H, "It's too big to move. Somebody in town must know how to get rid of it.",
     "Слишком здоровое, не сдвинуть. Кто-то в городе должен знать, как его убрать."},
};
inline const DialogLines T6_RubbleKnown = {
    {H, "The same stone. The wizard promised to remove it if I bring him a fish.",
     "Все тот же камень. Маг обещал его убрать, если я принесу ему рыбу."},
    {H, "So first the fish.", "Значит, сначала рыба."},
};

// 7: the wizard Varlok at the stone.
inline const DialogLines T7_Ask = {
    {H, "Hey, old man! There's a stone on the road. How can I remove it?",
     "Эй, старик! Там на дороге какой-то камень. Как можно его убрать?"},
    {Wizard, "Old man? I'm Varlok, the wizard! And that stone fell there by my spell.",
     "Старик? Я Варлок, маг! И камень этот упал туда из-за моего заклинания."},
    {Wizard, "I'll move it, but magic makes me hungry. Bring me a fresh fish.",
     "Я его уберу, но от магии я голоден. Принеси мне свежую рыбу."},
    {H, "A fish... The boatman by the river should know where to get one.",
     "Рыбу... Лодочник у реки должен знать, где её достать."},
};
inline const DialogLines T7_WhatStone = {
    {H, "Hello, old man! How's life?", "Здорово, старик! Как жизнь?"},
    {Wizard, "Don't distract me, I'm practising. Go on your way.",
     "Не отвлекай, я тренируюсь. Иди своей дорогой."},
};
inline const DialogLines T7_WaitFish = {
    {Wizard, "No fish, no magic. The boatman has a rod, ask him.",
     "Нет рыбы - нет магии. У лодочника есть удочка, спроси его."},
    {H, "I'm working on it.", "Я над этим работаю."},
};
inline const DialogLines T7_Done = {
    {Wizard, "The road is clear. Go west, young man, the farm is waiting.",
     "Дорога свободна. Иди на запад, юноша, ферма ждет."},
    {H, "Thanks, Varlok!", "Спасибо, Варлок!"},
};

// 16: the way to the farm.
inline const DialogLines T16_GoToFarm = {
    {H,
     "Well, I need to get to the farm and talk to Jack. I've only been there a couple of times, "
     "but the farm seems to be in the West.",
     "Так. Надо мне добраться до фермы и поговорить с фермером Иваном. Я был тут всего пару раз, "
     "но ферма вроде находится на западе."},
    {H, "Swipe where I should run, and I'll stop at every place worth a look.",
     "Показывай, куда бежать, а у интересных мест я сам остановлюсь."},
};

// 17: the gamin at the Battalion.
inline const DialogLines T17_SellPass = {
    {H, "Hey man! Do you know how to get to the Battalion?",
     "Эй, чувак! Не знаешь как можно попасть в Батальон?"},
    {Gamin, "Maybe I know, maybe I have a pass too. Found it on a drunk soldier.",
     "Может знаю, а может у меня и пропуск есть. Нашел у одного пьяного солдата."},
    {Gamin, "Forty thousand, and it's yours. No haggling!", "Сорок тысяч, и он твой. Без торга!"},
    {H, "Robber! Fine, take the money. Now the pointsman will let me in.",
     "Грабитель! Ладно, держи деньги. Теперь постовой меня пропустит."},
};
inline const DialogLines T17_Nothing = {
    {H, "Hey man! Do you know how to get to the Battalion?",
     "Эй, чувак! Не знаешь как можно попасть в Батальон?"},
    {Gamin, "Battalion? What would I do there? Go ask someone older.",
     "Батальон? А мне там что делать? Спроси кого постарше."},
};
inline const DialogLines T17_Sold = {
    {Gamin, "You already bought my pass. Go show it to the pointsman!",
     "Ты уже купил мой пропуск. Иди покажи его постовому!"},
    {H, "Yes, yes.", "Да-да."},
};
inline const DialogLines T17_NotJack = {
    {Gamin, "I don't talk to country bumpkins. Where is your boss?",
     "С деревенщиной не разговариваю. Где твой начальник?"},
    {Jack, "Rich will come, don't worry.", "Рич придет, не сомневайся."},
};

// 18: the wizard at the second gate.
inline const DialogLines T18_Milk = {
    {Jack, "Here it is. I’ve brought the milk.", "Вот. Я принес молоко."},
    {Wizard, "Fresh and warm! Now my magic is strong. Stand back!",
     "Свежее и теплое! Теперь моя магия сильна. Отойди-ка!"},
    {Jack, "The gate is open! Now I can get to the workers.",
     "Ворота открыты! Теперь можно добраться до рабочих."},
};
inline const DialogLines T18_Ask = {
    {Rich,
     "Varlok, the workers live behind this gate. We need them for the revolt. Open it, please!",
     "Варлок, за этими воротами живут рабочие. Они нужны нам для бунта. Открой, пожалуйста!"},
    {Wizard, "Such a gate needs a big spell, and a big spell needs fresh milk.",
     "Для таких ворот нужно большое заклинание, а для большого заклинания - свежее молоко."},
    {Rich, "Milk... Jack! Our cow is on the farm. Milk it and bring it here.",
     "Молоко... Иван! Наша корова на ферме. Подои её и принеси сюда."},
};
inline const DialogLines T18_WaitMilk = {
    {Wizard, "No milk, no spell. Your farmhand knows cows.",
     "Нет молока - нет заклинания. Твой работник разбирается в коровах."},
    {H, "The cow is on the farm. Jack can milk it.", "Корова на ферме. Иван может её подоить."},
};
inline const DialogLines T18_Later = {
    {Wizard, "I'm resting after the last spell. Come back later.",
     "Я отдыхаю после прошлого заклинания. Приходи позже."},
    {H, "Okay, okay.", "Ладно, ладно."},
};

// 20: the farm gate.
inline const DialogLines T20_Closed = {
    {H,
     "What’s going on? It’s locked... Where is Jack? Well, I’d better see the local mayor to find "
     "out.",
     "Что за дела?! Закрыто, и Ивана нету. Ладно, пойду к местному мэру, все выясню."},
    {H, "The city hall must be back in town.", "Мэрия должна быть в городе."},
};
inline const DialogLines T20_StillClosed = {
    {H, "Still closed. I need the farm key from the mayor.",
     "Все еще закрыто. Нужен ключ от фермы у мэра."},
    {H, "Let's go to the city hall.", "Пойду в мэрию."},
};

// 23: the mayor Bammer.
inline const DialogLines T23_NotStarted = {
    {Mayor, "Ugh... the working day hasn't started yet!", "ууххх.. рабочий день еще не начался!"},
};
inline const DialogLines T23_E1Farm = {
    {H, "You’re the mayor, I take it? I need to get into my farm. I'm the owner.",
     "Я так понимаю вы мэр? Мне нужен доступ на мою ферму. Я владелец."},
    {Mayor,
     "Owner? The farm was closed while nobody looked after it. Your worker Jack knows more. He's "
     "hanging around with my daughter Kathy.",
     "Владелец? Ферму закрыли, пока за ней никто не смотрел. Твой Иван знает больше. Он ошивается "
     "с моей дочкой Катей."},
};
inline const DialogLines T23_E1DocsRich = {
    {Rich, "Here are the documents for the farm. Everything is signed.",
     "Вот документы на ферму. Все подписано."},
    {Mayor, "Hmm, seal, signature... Looks real. Fine, you are the owner.",
     "Хм, печать, подпись... Похоже на правду. Ладно, ты владелец."},
    {Rich, "Then give me the key!", "Тогда давайте ключ!"},
    {Mayor,
     "Not so fast, the working day is almost over. The key is for tomorrow... or for a reason.",
     "Не так быстро, рабочий день почти закончился. Ключ завтра... или по уважительной причине."},
};
inline const DialogLines T23_E1DocsJack = {
    {Jack, "Here are the documents for Rich's farm.", "Вот документы на ферму Рича."},
    {Mayor, "Documents, fine. But who are you?", "Документы, хорошо. А ты-то кто?"},
    {Jack, "I work on the farm.", "Я работаю на ферме."},
    {Mayor, "First show me the owner!", "Сначала покажи мне хозяина!"},
};
inline const DialogLines T23_E1NoDocsRich = {
    {Mayor, "Bring the documents for the farm, then we'll talk.",
     "Принеси документы на ферму, тогда поговорим."},
    {Rich, "Jack must know where they are.", "Иван должен знать, где они."},
};
inline const DialogLines T23_E1NoDocsJack = {
    {Mayor, "Young man, without documents I can't help you.",
     "Молодой человек, без документов я ничем не помогу."},
    {Jack, "The papers are in the farm house. I'll get them.",
     "Бумаги в доме на ферме. Я их достану."},
};
inline const DialogLines T23_FirstOwner = {
    {Mayor, "First show me the owner!", "Сначала покажи мне хозяина!"},
    {Jack, "I'll bring Rich.", "Сейчас приведу Рича."},
};
inline const DialogLines T23_E1Owner = {
    {Rich, "I'm the owner. My worker brought you the documents.",
     "Я владелец. Мой работник принес вам документы."},
    {Mayor, "Yes, yes, I've seen them. All is in order.", "Да-да, я их видел. Все в порядке."},
    {Rich, "So the key?", "Так что с ключом?"},
    {Mayor, "The working day is almost over. Ask my daughter Kathy, maybe she'll persuade me.",
     "Рабочий день почти закончился. Спроси мою дочь Катю, может она меня уговорит."},
};
inline const DialogLines T23_E1WhyNot = {
    {H, "Why can't I get the key now?", "Почему я не могу получить ключ сейчас?"},
    {Mayor, "Talk to my daughter Kathy. She knows how to make me work after hours.",
     "Поговори с моей дочерью Катей. Она знает, как заставить меня работать после работы."},
};
inline const DialogLines T23_E1Key = {
    {Rich, "Hmm... I think I know how we can come to terms. How much?",
     "Хм.. Кажется, я знаю, как договориться. Сколько?"},
    {Mayor, "Ninety thousand, and the farm key is yours. A pleasure to work with the owner!",
     "Девяносто тысяч, и ключ от фермы твой. Приятно иметь дело с хозяином!"},
};
inline const DialogLines T23_E1Bye = {
    {Mayor, "The key is yours, the farm is yours. Open the gate and let me rest.",
     "Ключ у тебя, ферма твоя. Открывай ворота и дай мне отдохнуть."},
    {H, "Goodbye, mister mayor.", "До свидания, господин мэр."},
};
inline const DialogLines T23_Dots = {
    {H, "...", "..."},
};
inline const DialogLines T23_E2Jack = {
    {Jack, "I ran away from the Battalion! Rich said you would protect me.",
     "Я сбежал из Батальона! Рич сказал, что вы меня защитите."},
    {Mayor,
     "Quiet! The Battalion serves Harbos and his Fogners. If they find you here, we're both done.",
     "Тише! Батальон служит Харбосу и его фогнерам. Найдут тебя здесь - нам обоим конец."},
    {Jack, "So what do we do?", "И что нам делать?"},
    {Mayor, "Hide, and talk to Kathy. She has a plan to free this town from Harbos.",
     "Спрячься и поговори с Катей. У неё есть план, как освободить город от Харбоса."},
};
inline const DialogLines T23_E2Escaped = {
    {Mayor, "Your worker ran, I heard. Now don't bother me.",
     "Твой работник сбежал, я слышал. Теперь не мешай."},
    {Rich, "Jack must come to you himself. Wait for him.",
     "Иван должен сам к вам прийти. Ждите его."},
};
inline const DialogLines T23_E2Silence = {
    {Rich, "I talked to the Officer of the Battalion. He will help, but we need your silence.",
     "Я поговорил с офицером Батальона. Он поможет, но нам нужно ваше молчание."},
    {Mayor, "Silence costs money. Fifty thousand, and I saw nothing.",
     "Молчание стоит денег. Пятьдесят тысяч, и я ничего не видел."},
    {Rich, "Here. The soldier will wait in the Battalion yard, I hope.",
     "Держите. Надеюсь, солдат будет ждать во дворе Батальона."},
};
inline const DialogLines T23_E2SilenceDone = {
    {Mayor, "I already keep quiet. Go to the officer.", "Я и так молчу. Иди к офицеру."},
    {Rich, "Going.", "Иду."},
};
inline const DialogLines T23_E2TalkOfficer = {
    {Mayor, "Jack is in the Battalion's prison. Only the officer can help.",
     "Иван в тюрьме Батальона. Помочь может только офицер."},
    {Rich, "I'll go to the officer.", "Пойду к офицеру."},
};
inline const DialogLines T23_E2Passed = {
    {Mayor, "You're inside the Battalion already? Talk to the officer there.",
     "Ты уже пробрался в Батальон? Говори с офицером."},
    {Rich, "That's the plan.", "Так и сделаю."},
};
inline const DialogLines T23_E2NoWay = {
    {Rich, "Jack was arrested! Help me to free him.", "Ивана арестовали! Помогите его освободить."},
    {Mayor, "The Battalion isn't mine. Go to their gate, the pointsman there decides who enters.",
     "Батальон мне не подчиняется. Иди к их воротам, там постовой решает, кого пускать."},
};
inline const DialogLines T23_E2Pass = {
    {Rich, "Where can I get a pass to the Battalion?", "Где можно достать пропуск в батальон?"},
    {Mayor, "Ask the old veteran in the street. He served there and knows every trick.",
     "Спроси старого ветерана на улице. Он там служил и знает все ходы."},
};
inline const DialogLines T23_E3JackNo = {
    {Jack, "I don’t quite dare to talk to the mayor.", "Что-то я не решаюсь общаться с мэром."},
    {Jack, "Better let Rich do it.", "Пусть лучше Рич этим займется."},
};
inline const DialogLines T23_E3Revolt = {
    {Rich, "The Battalion, the workers and the lumberjacks are with us. The revolt begins!",
     "Батальон, рабочие и дровосеки с нами. Бунт начинается!"},
    {Mayor, "At last! But Harbos won't give up so easily. Be careful, Rich!",
     "Наконец-то! Но Харбос так просто не сдастся. Будь осторожен, Рич!"},
};
inline const DialogLines T23_E3Daughter = {
    {Mayor, "Talk to my daughter.", "Поговори с моей дочерью."},
    {H, "Kathy? Okay.", "С Катей? Хорошо."},
};
inline const DialogLines T23_E4JackNo = {
    {Mayor, "The Fogners are everywhere. I talk only to Rich now.",
     "Фогнеры повсюду. Говорить буду только с Ричем."},
    {Jack, "I'll tell him.", "Я ему передам."},
};
inline const DialogLines T23_E4Helmet = {
    {Rich, "Here's the helm of Obedience! I took it from the market.",
     "Вот шлем Послушания! Я вернул его с рынка."},
    {Mayor,
     "Wonderful! Now the Fogners will obey us. Take it to the officer, the Battalion must know "
     "about it.",
     "Чудесно! Теперь фогнеры будут слушаться нас. Сообщи офицеру, Батальон должен об этом знать."},
};
inline const DialogLines T23_E4NoHelmet = {
    {Mayor, "Where is the helmet? The market key is in your pocket.",
     "Где шлем? Ключ от рынка у тебя в кармане."},
    {Rich, "I'm on my way to the market.", "Уже иду на рынок."},
};
inline const DialogLines T23_E4Officer = {
    {Mayor, "The officer waits for you. Talk to him about the helmet.",
     "Офицер тебя ждет. Поговори с ним о шлеме."},
    {Rich, "Right away.", "Сейчас же."},
};
inline const DialogLines T23_E4Gov = {
    {Mayor, "The officer says you need access to the government. The castle key is at Mizeron's.",
     "Офицер говорит, нужен доступ в правительство. Ключ от Замка у Мизерона."},
    {Rich, "Then back to the market.", "Тогда снова на рынок."},
};
inline const DialogLines T23_E4AfterGov = {
    {Mayor, "You are inside the government? Report to the officer, quickly!",
     "Ты был в правительстве? Скорее доложи офицеру!"},
    {Rich, "On my way.", "Уже бегу."},
};
inline const DialogLines T23_E4Market = {
    {Rich,
     "I found out! The helmet was stolen by a guy who is now inside the market! How do I get in "
     "there?",
     "Я узнал! Шлем украл парень, который сейчас на территории рынка! Как туда попасть?"},
    {Mayor,
     "The market is closed by Mizeron's people. I have a key, but my risk has a price: ninety-one "
     "thousand eight hundred thirty.",
     "Рынок закрыт людьми Мизерона. Ключ у меня есть, но мой риск стоит денег: девяносто одна "
     "тысяча восемьсот тридцать."},
    {Rich, "What a precise price! Fine, take it. I'll be back with the helmet.",
     "Какая точная цена! Ладно, держите. Вернусь со шлемом."},
};
inline const DialogLines T23_E4Salvation = {
    {Rich, "I found the helmet through which the Fogners receive commands.",
     "Я нашел шлем, через который фогнеры получают команды."},
    {Mayor,
     "The helm of Obedience! Who wears it, commands the Fogners. Harbos lost it in the revolt.",
     "Шлем Послушания! Кто его носит, тот командует фогнерами. Харбос потерял его во время бунта."},
    {Rich, "So whoever brings it to you wins the town.",
     "Значит, кто принесет его вам, тот и выиграет город."},
    {Mayor, "Exactly. Find where it is now. The old veteran sees everything in the streets.",
     "Именно. Узнай, где он сейчас. Старый ветеран видит все, что творится на улицах."},
};
inline const DialogLines T23_E4Veteran = {
    {Mayor, "Ask the veteran about the helmet.", "Спроси ветерана о шлеме."},
    {Rich, "Yes, mister mayor.", "Да, господин мэр."},
};
inline const DialogLines T23_SmallTalk = {
    {Rich, "Good work..", "Хорошо работаете.."},
    {Mayor, "What?", "Что?"},
    {Rich, "Nothing.", "Ничего."},
};
inline const DialogLines T23_E5Dots = {
    {Rich, "...", "..."},
    {Mayor, "...", "..."},
    {Rich, "...", "..."},
};
inline const DialogLines T23_JackNo = {
    {Mayor, "I have no time for farmhands.", "У меня нет времени на батраков."},
    {Jack, "Okay.", "Ладно."},
};
inline const DialogLines T23_E7 = {
    {Rich, "So, can I have my money now?", "Ну что, теперь я могу получить свои деньги?"},
    {Mayor, "Sure. Go to the bank!", "Конечно. Иди в банк!"},
};

// 27: a chicken.
inline const DialogLines T27_Chicken = {
    {H, "And what am I supposed to say to a chicken?", "И о чем мне говорить с курицей?"},
    {H, "Cluck-cluck. No, it doesn't help.", "Ко-ко-ко. Нет, не помогает."},
};

// 28: Kathy, the mayor's daughter.
inline const DialogLines T28_Docs = {
    {Rich, "The mayor wants papers proving that the farm is my property. Where can I get them?",
     "Так, Иван! Мэр требует документы, что ферма это моя собственность. Где их взять?"},
    {Jack,
     "Rich! The documents are in the farm house. The gate is locked, but the back door opens with "
     "a key that I lost somewhere in the streets.",
     "Рич! Документы в доме на ферме. Ворота заперты, но черный ход открывается ключом, который я "
     "где-то на улице потерял."},
    {Kathy, "And Jack stays with me. You two can swap places at the changer whenever you like.",
     "А Иван пока побудет со мной. Вы двое можете меняться местами у переключателя, когда "
     "захотите."},
    {Rich, "Fine. I'll find the key, get the papers and bring them to the mayor.",
     "Ладно. Найду ключ, заберу бумаги и отнесу мэру."},
};
inline const DialogLines T28_Persuade = {
    {Jack, "Kathy, your father won't give Rich the key today. Can you persuade him?",
     "Катя, твой отец не отдает Ричу ключ сегодня. Можешь его уговорить?"},
    {Kathy, "Papa loves money more than rest. Let Rich offer him a fair price.",
     "Папа любит деньги больше отдыха. Пусть Рич предложит ему хорошую цену."},
    {Jack, "I'll tell Rich to go back to the mayor.", "Передам Ричу, чтобы шел обратно к мэру."},
};
inline const DialogLines T28_Revolt = {
    {Jack, "The mayor said you have a plan against Harbos.",
     "Мэр сказал, у тебя есть план против Харбоса."},
    {Kathy,
     "Yes. The Battalion is tired of the Fogners. If the officer leads a revolt, the town is free.",
     "Да. Батальон устал от фогнеров. Если офицер поднимет бунт, город будет свободен."},
    {Jack, "Rich knows the officer. He'll persuade him.", "Рич знает офицера. Он его уговорит."},
};
inline const DialogLines T28_SendJack = {
    {Kathy, "Papa won't hand out keys after hours. Send Jack to me, we'll think of something.",
     "Папа после работы ключи не раздает. Пришли ко мне Ивана, мы что-нибудь придумаем."},
    {Rich, "Jack, your turn. Use the changer.", "Иван, твой выход. Воспользуемся переключателем."},
};
inline const DialogLines T28_Hello = {
    {Kathy, "Hi! Papa is in the city hall, if you're looking for him.",
     "Привет! Папа в мэрии, если ты его ищешь."},
    {H, "Thanks, Kathy.", "Спасибо, Катя."},
};
inline const DialogLines T28_FindJack = {
    {Kathy, "Jack? He was here, he'll come back. Go talk to my father first.",
     "Иван? Он был тут, скоро вернется. Сходи сначала к моему отцу."},
    {H, "The mayor first, then.", "Значит, сначала мэр."},
};

// 29: the banker Monro.
inline const DialogLines T29_Money = {
    {Rich, "I have access to the farm and the papers to prove it. Hand over my money!",
     "У меня есть доступ на ферму и есть документы. Гоните мне моё бабло!"},
    {Banker,
     "Gladly, but the farm's account is in two names: yours and Jack's. Both of you must sign.",
     "С удовольствием, но счет фермы на два имени: ваше и Ивана. Подписать должны оба."},
    {Rich, "Then I'll bring Jack.", "Тогда я приведу Ивана."},
    {Banker, "That's the trouble. The Battalion arrested him this morning. He's in their prison.",
     "В этом и беда. Батальон сегодня утром его арестовал. Он у них в тюрьме."},
    {Rich, "What?! Then I have to get him out.", "Что?! Тогда придется его вытащить."},
};
inline const DialogLines T29_Profit = {
    {Rich, "The town is free, the farm works. Now give me my profit!",
     "Город свободен, ферма работает. Теперь гоните мою прибыль!"},
    {Banker, "Congratulations, mister farmer! Here's every coin, with interest.",
     "Поздравляю, господин фермер! Вот все до монетки, с процентами."},
    {Rich, "Finally! Jack, we're throwing a party at the fishing spot!",
     "Наконец-то! Иван, устраиваем тусовку на рыбном месте!"},
};
inline const DialogLines T29_NoFarm = {
    {Banker, "Money only for the owner, with access to the farm and with documents.",
     "Деньги только владельцу, с доступом на ферму и с документами."},
    {H, "I'll be back when the farm gate is open.", "Вернусь, когда ворота фермы будут открыты."},
};
inline const DialogLines T29_Wait = {
    {Banker, "Nothing has changed. The account stays closed.",
     "Ничего не изменилось. Счет закрыт."},
    {H, "Not for long.", "Ненадолго."},
};
inline const DialogLines T29_JackNo = {
    {Banker, "Only the owner of the farm may talk about the account.",
     "Говорить о счете может только владелец фермы."},
    {Jack, "I'll send Rich.", "Пришлю Рича."},
};

// 30: the pointsman at the Battalion gate.
inline const DialogLines T30_Ask = {
    {Rich, "I need to get inside. My friend has been locked up for nothing.",
     "Мне нужно попасть внутрь. Моего товарища посадили ни за что."},
    {Pointsman, "No pass, no entry. Those are the rules.",
     "Нет пропуска - нет входа. Такие правила."},
    {Rich, "And where do I get a pass?", "А где взять пропуск?"},
    {Pointsman, "Not my problem. Move along.", "Не моя забота. Проходи."},
};
inline const DialogLines T30_NoPass = {
    {Pointsman, "I said: no pass, no entry.", "Я сказал: нет пропуска - нет входа."},
    {H, "I'll find one. Someone in town must know how.",
     "Найду. Кто-нибудь в городе должен знать как."},
};
inline const DialogLines T30_NotNow = {
    {Pointsman, "Move along, civilian.", "Проходи, гражданский."},
    {H, "Okay, okay.", "Ладно, ладно."},
};

// 31: the officer.
inline const DialogLines T31_Bail = {
    {Rich, "May I post bail for my employee? He has been locked up here...",
     "Можно я внесу залог за своего сотрудника? Его тут посадили.."},
    {Officer, "Bail? Harbos forbade it. But a soldier could forget to lock a door... for a reward.",
     "Залог? Харбос это запретил. Но солдат может забыть запереть дверь... за награду."},
    {Rich, "Which soldier?", "Какой солдат?"},
    {Officer, "The one on duty near the barracks. Talk to him.",
     "Тот, что дежурит у казармы. Поговори с ним."},
};
inline const DialogLines T31_SoldierReady = {
    {Officer, "The soldier agreed? Good. But if the mayor sees the escape, he'll tell Harbos.",
     "Солдат согласился? Хорошо. Но если мэр увидит побег, он донесет Харбосу."},
    {Rich, "Then I'll buy the mayor's silence.", "Тогда я куплю молчание мэра."},
};
inline const DialogLines T31_MayorQuiet = {
    {Rich, "The mayor will keep quiet.", "Мэр будет молчать."},
    {Officer, "Then it's done. The soldier is waiting in the yard. Go to him.",
     "Тогда все решено. Солдат ждет во дворе. Иди к нему."},
};
inline const DialogLines T31_TalkSoldier = {
    {Officer, "Talk to the soldier near the barracks.", "Поговори с солдатом у казармы."},
    {Rich, "Okay.", "Хорошо."},
};
inline const DialogLines T31_TalkMayor = {
    {Officer, "First the mayor's silence, then the escape.", "Сначала молчание мэра, потом побег."},
    {Rich, "I'm going to the city hall.", "Иду в мэрию."},
};
inline const DialogLines T31_GoYard = {
    {Officer, "The soldier waits in the yard. Hurry.", "Солдат ждет во дворе. Поторопись."},
    {H, "Running.", "Бегу."},
};
inline const DialogLines T31_Revolt = {
    {Rich, "The workers and the lumberjacks are ready. Are you with us?",
     "Рабочие и дровосеки готовы. Вы с нами?"},
    {Officer,
     "Then the Battalion is ready too. But weapons cost money: two hundred twenty-nine thousand.",
     "Тогда и Батальон готов. Но оружие стоит денег: двести двадцать девять тысяч."},
    {Rich, "Take it. Freedom is worth it. I'm going to report to the mayor.",
     "Держите. Свобода того стоит. Пойду доложу мэру."},
};
inline const DialogLines T31_GoWizard = {
    {Rich, "Kathy says you could lead a revolt against Harbos.",
     "Катя говорит, вы могли бы поднять бунт против Харбоса."},
    {Officer, "My soldiers would rise, but not alone. We need the workers and the lumberjacks.",
     "Мои солдаты поднимутся, но не одни. Нам нужны рабочие и дровосеки."},
    {Officer, "The workers' quarter is behind the wizard's gate. Ask Varlok to open it.",
     "Квартал рабочих за воротами мага. Попроси Варлока их открыть."},
};
inline const DialogLines T31_NeedAllies = {
    {Officer, "Bring me the word of the workers and the lumberjacks.",
     "Принеси мне слово рабочих и дровосеков."},
    {Rich, "I'm on it.", "Занимаюсь."},
};
inline const DialogLines T31_E3Wait = {
    {Officer, "Talk to Kathy first. She knows what we're planning.",
     "Сначала поговори с Катей. Она знает, что мы задумали."},
    {H, "Kathy it is.", "Значит, к Кате."},
};
inline const DialogLines T31_ReportMayor = {
    {Officer, "Go and tell the mayor the revolt has begun.",
     "Иди и сообщи мэру, что бунт начался."},
    {Rich, "Right.", "Точно."},
};
inline const DialogLines T31_Helmet = {
    {Rich, "The mayor has the helm of Obedience. What now?", "Шлем Послушания у мэра. Что теперь?"},
    {Officer, "Now the Fogners obey us, but the government castle is still locked. Get into it!",
     "Теперь фогнеры слушаются нас, но замок правительства все еще заперт. Проберись туда!"},
};
inline const DialogLines T31_Profit = {
    {Rich, "I've opened the castle. The government is ours!",
     "Я открыл Замок. Правительство наше!"},
    {Officer,
     "Harbos is finished! The flag of the town flies over the city hall again. Go, get your "
     "profit!",
     "С Харбосом покончено! Над мэрией снова флаг города. Иди, получай свою прибыль!"},
};
inline const DialogLines T31_Castle = {
    {Officer, "The castle key is with Mizeron, I heard.", "Ключ от Замка, я слышал, у Мизерона."},
    {Rich, "The market again.", "Снова рынок."},
};
inline const DialogLines T31_E4Wait = {
    {Officer, "No news of the helmet? Then don't waste my time.",
     "Нет новостей о шлеме? Тогда не трать мое время."},
    {H, "I'll be back.", "Я вернусь."},
};
inline const DialogLines T31_Stranger = {
    {Officer, "Civilians don't talk to officers without a reason.",
     "Гражданские не говорят с офицерами без причины."},
    {H, "Sorry.", "Извините."},
};
inline const DialogLines T31_Free = {
    {Officer, "The town is free. Thank you, farmer.", "Город свободен. Спасибо, фермер."},
    {H, "Glad to help.", "Рад был помочь."},
};

// 32: the soldier near the barracks.
inline const DialogLines T32_Ticket = {
    {Rich, "Hey, soldier! Will you help us pull off a little deal with the officer?",
     "Эй, служивый! Поможешь нам с офицером провернуть дельце?"},
    {Soldier, "That's my army ID! I lost it yesterday. Fine, I'll help, for a little something.",
     "Это же мой военный билет! Вчера потерял. Ладно, помогу, за небольшую плату."},
    {Rich, "Fifty, and the ticket. Now go tell the officer.",
     "Пятьдесят и билет. Теперь иди скажи офицеру."},
};
inline const DialogLines T32_Lost = {
    {Rich, "Hey, soldier! Will you help us pull off a little deal with the officer?",
     "Эй, служивый! Поможешь нам с офицером провернуть дельце?"},
    {Soldier,
     "I'm in trouble myself: I lost my army ID somewhere in the streets. Find it, and we'll "
     "talk.",
     "У меня самого беда: потерял где-то на улице военный билет. Найдешь - поговорим."},
};
inline const DialogLines T32_Busy = {
    {Soldier, "I'm on duty. Don't distract me.", "Я на посту. Не отвлекай."},
    {H, "Okay.", "Ладно."},
};
inline const DialogLines T32_Done = {
    {Soldier, "We agreed. Talk to the officer.", "Мы договорились. Говори с офицером."},
    {H, "Right.", "Точно."},
};

// 33, 34, 35, 47: places without business.
inline const DialogLines T33_Barracks = {
    {H, "No, I've really got no business in the barracks.",
     "Не, в казарме мне делать точно нечего."},
    {H, "Soldiers sleep there, let them.", "Солдаты там спят, пусть спят."},
};
inline const DialogLines T34_Rich = {
    {Rich, "Hmm", "Хм"},
    {Rich, "Nothing interesting.", "Ничего интересного."},
};
inline const DialogLines T34_Jack = {
    {Jack, "Hmm", "Хм"},
    {Jack, "I would not want to be here.", "Не хотел бы я тут оказаться."},
};
inline const DialogLines T47_Trash = {
    {H, "Just junk...", "Хлам какой-то.."},
    {H, "Nothing useful in this warehouse.", "Ничего полезного на этом складе."},
};

// 37: the soldier in the Battalion yard.
inline const DialogLines T37_Escape = {
    {Rich, "Hey, man! Took the money and wanted to slip away? You promised to help!",
     "Ты чего? Взял деньги и хотел слинять? Ты обещал помочь!"},
    {Soldier,
     "Shh! I wasn't slipping away. Here's the key to the cell, I'm throwing it through the window.",
     "Тсс! Никуда я не линял. Вот ключ от камеры, бросаю в окно."},
    {Jack, "Got it! Rich, I'm opening the door!", "Поймал! Рич, открываю дверь!"},
    {Rich, "Jack, run straight to the mayor. He'll hide you.",
     "Иван, беги сразу к мэру. Он тебя спрячет."},
};
inline const DialogLines T37_Wait = {
    {Soldier, "Not now. The officer hasn't given the word.",
     "Не сейчас. Офицер еще не дал команду."},
    {H, "I'll talk to him.", "Поговорю с ним."},
};

// 39: the veteran.
inline const DialogLines T39_Pass = {
    {Veteran, "Greetings! Do you have a pass to the Battalion?",
     "Приветствую! Скажите, у вас есть пропуск в Батальон?"},
    {Rich, "No, and the pointsman won't let me in.", "Нет, и постовой меня не пускает."},
    {Veteran,
     "Soldiers lose passes when they drink. That street kid near the Battalion collects such "
     "things.",
     "Солдаты теряют пропуска, когда пьют. Беспризорник у Батальона такие вещи собирает."},
    {Rich, "Thanks, old man! I'll find the street kid.", "Спасибо, отец! Найду беспризорника."},
};
inline const DialogLines T39_Hello = {
    {Veteran, "Greetings! Nice weather today.", "Приветствую! Погодка сегодня хорошая."},
    {H, "Yes, not bad.", "Да, неплохая."},
};

// 40: the cow.
inline const DialogLines T40_Milk = {
    {Jack, "It’s time to milk the cow.", "Пора доить корову."},
    {Jack, "Good girl! A full jug of milk for the wizard.",
     "Умница! Полный кувшин молока для мага."},
};
inline const DialogLines T40_Rich = {
    {Rich, "A cow. Jack is the one who milks her, not me.", "Корова. Доит её Иван, а не я."},
    {Rich, "Let him do it.", "Пусть он и займется."},
};
inline const DialogLines T40_NoNeed = {
    {Jack, "The cow is fine. No need to milk her now.",
     "С коровой все в порядке. Доить её сейчас не нужно."},
    {Jack, "Moo.", "Му."},
};

// 41: the worker.
inline const DialogLines T41_Plan = {
    {Worker,
     "Hi, we have a plan. Together with the Battalion, we want to overthrow Harbos so that the "
     "town can get back to work.",
     "Привет, у нас есть план. Мы с Батальоном хотим свергнуть Харбоса, чтобы нормально развивать "
     "производство."},
    {Jack, "So you're with us! I'll tell Rich and the officer.",
     "Значит, вы с нами! Передам Ричу и офицеру."},
};
inline const DialogLines T41_Wool = {
    {Jack, "The miller needs wool, and the sheep are behind your paddock. Can you help?",
     "Мельнику нужна шерсть, а овцы у вас за загоном. Поможете?"},
    {Worker, "The paddock belongs to the lumberjacks. Ask their chief if he agrees.",
     "Загон принадлежит дровосекам. Спроси их старшего, согласен ли он."},
    {Jack, "I'll send Rich to the lumberjack.", "Пошлю Рича к дровосеку."},
};
inline const DialogLines T41_Key = {
    {Worker, "The lumberjack agreed. Here's the key to the sheep paddock.",
     "Дровосек согласился. Вот ключ от загона овец."},
    {Jack, "Thanks! The wool will be for the miller.", "Спасибо! Шерсть пойдет мельнику."},
};
inline const DialogLines T41_WaitLumber = {
    {Worker, "Did the lumberjack agree about the paddock?", "Дровосек согласился насчет загона?"},
    {Jack, "Not yet. Rich is talking to him.", "Пока нет. Рич с ним поговорит."},
};
inline const DialogLines T41_Rich = {
    {Worker, "I talk to working people only. Send your farmhand.",
     "Я говорю только с рабочими людьми. Пришли своего работника."},
    {Rich, "Jack, then.", "Значит, Ивана."},
};
inline const DialogLines T41_Busy = {
    {Worker, "We're working. Come back when there's news.",
     "Мы работаем. Приходи, когда будут новости."},
    {Jack, "Okay.", "Ладно."},
};

// 42: the lumberjack.
inline const DialogLines T42_Revolt = {
    {Rich, "Hi..", "Привет.."},
    {Lumberjack,
     "Hi. Heard you're rising against Harbos. The lumberjacks are in, but axes cost money.",
     "Привет. Слышал, вы против Харбоса поднимаетесь. Дровосеки в деле, но топоры стоят денег."},
    {Rich, "Nine thousand enough? Tell the officer you're with us.",
     "Девяти тысяч хватит? Скажи офицеру, что вы с нами."},
};
inline const DialogLines T42_Paddock = {
    {Rich, "Hi..", "Привет.."},
    {Rich, "The workers want to open your sheep paddock for the miller's wool. Agree?",
     "Рабочие хотят открыть ваш загон, чтобы мельник получил шерсть. Согласен?"},
    {Lumberjack, "For the miller, sure. Tell the workers to give your farmhand the key.",
     "Для мельника - конечно. Скажи рабочим, пусть отдадут ключ твоему работнику."},
};
inline const DialogLines T42_Busy = {
    {Rich, "Hi..", "Привет.."},
    {Lumberjack, "Busy. Trees don't cut themselves.", "Занят. Деревья сами себя не срубят."},
};
inline const DialogLines T42_Jack = {
    {Lumberjack, "Where's your boss? I talk business with him.",
     "Где твой хозяин? Дела я веду с ним."},
    {Jack, "I'll send Rich.", "Пришлю Рича."},
};

// 43: the gamin in episode 4.
inline const DialogLines T43_Exit = {
    {Rich, "Hey, dude! How can I open the exit from here?",
     "Чувак! Как можно открыть выход отсюда?"},
    {Gamin, "The Fogners locked you in? I have the key. A hundred and twenty, and it's yours.",
     "Фогнеры тебя заперли? У меня есть ключ. Сто двадцать, и он твой."},
    {Rich, "Deal. Here's your money.", "Договорились. Вот твои деньги."},
    {Gamin, "Behind that door lives the exiled Fogner. He knows a secret about Harbos.",
     "За той дверью живет изгнанный фогнер. Он знает секрет Харбоса."},
};
inline const DialogLines T43_NotNow = {
    {Gamin, "Nothing for you today. Come back when you're in real trouble.",
     "Сегодня для тебя ничего нет. Приходи, когда вляпаешься по-настоящему."},
    {H, "Thanks, I'll try not to.", "Спасибо, постараюсь не вляпаться."},
};

// 44: the exiled Fogner.
inline const DialogLines T44_Fogner = {
    {Rich, "Hey, so you’re the one who seized power?", "Эй, так это вы захватили власть?"},
    {Fogner, "Not me! Harbos threw me out. His Fogners obey a helmet, the helm of Obedience.",
     "Не я! Харбос меня выгнал. Его фогнеры подчиняются шлему, шлему Послушания."},
    {Fogner, "Take this key, it opens the door beside me. Tell the mayor about the helmet.",
     "Возьми ключ, он открывает дверь рядом со мной. Расскажи мэру о шлеме."},
};
inline const DialogLines T44_Done = {
    {Fogner, "I told you everything. Go to the mayor.", "Я все тебе рассказал. Иди к мэру."},
    {H, "Thanks.", "Спасибо."},
};
inline const DialogLines T44_Other = {
    {Fogner, "Leave me alone.", "Оставь меня в покое."},
    {H, "As you wish.", "Как скажешь."},
};

// 49: the veteran in episode 4.
inline const DialogLines T49_Helmet = {
    {Rich, "Hey, old man, did you happen to see a helmet here?",
     "Старик, ты случайно не видел тут шлем?"},
    {Veteran, "A shiny one? A guy carried it to the market. Mizeron's people let him in.",
     "Блестящий такой? Парень унес его на рынок. Люди Мизерона его пустили."},
    {Rich, "The market! I'll tell the mayor.", "Рынок! Скажу мэру."},
};
inline const DialogLines T49_Done = {
    {Veteran, "The helmet went to the market, I told you.", "Шлем ушел на рынок, я же говорил."},
    {H, "I remember.", "Помню."},
};

// 50: Mizeron.
inline const DialogLines T50_Flour = {
    {Jack, "Good afternoon! I would like to take back what belongs to me.",
     "Добрый день! Хотел бы забрать обратно, что нам принадлежит."},
    {Mizeron, "The helmet? It's mine now. But I'll trade it, if flour comes back to my market.",
     "Шлем? Теперь он мой. Но я его обменяю, если на мой рынок снова пойдет мука."},
    {Jack, "Flour... The miller must know why it stopped.",
     "Мука... Мельник должен знать, почему её нет."},
};
inline const DialogLines T50_HelmetGiven = {
    {Mizeron, "Flour is back! A deal is a deal: here is the helmet.",
     "Мука вернулась! Уговор есть уговор: вот шлем."},
    {H, "Thanks! The mayor will be happy.", "Спасибо! Мэр обрадуется."},
};
inline const DialogLines T50_Boatman = {
    {H, "Mizeron, we also need the castle key.", "Мизерон, нам еще нужен ключ от Замка."},
    {Mizeron, "My boats stand idle, the boatman quit. Bring him back, and the key is yours.",
     "Мои лодки стоят, лодочник ушел. Верни его, и ключ твой."},
    {H, "The boatman by the river? I know him.", "Лодочник у реки? Я его знаю."},
};
inline const DialogLines T50_Castle = {
    {Mizeron, "The boatman is back at work! Here's the key to the castle.",
     "Лодочник снова работает! Вот ключ в Замок."},
    {H, "Thank you, Mizeron.", "Спасибо, Мизерон."},
};
inline const DialogLines T50_RichNo = {
    {Mizeron, "Rich? The Fogners put a price on your head. I don't talk to you.",
     "Рич? Фогнеры назначили награду за твою голову. С тобой я не разговариваю."},
    {Rich, "Then Jack will come.", "Тогда придет Иван."},
};
inline const DialogLines T50_WaitFlour = {
    {Mizeron, "No flour, no helmet.", "Нет муки - нет шлема."},
    {H, "The miller is working on it.", "Мельник этим занимается."},
};
inline const DialogLines T50_WaitBata = {
    {Mizeron, "You have the helmet. Take it to your mayor, and don't come back empty-handed.",
     "Шлем у тебя. Неси его своему мэру и не возвращайся с пустыми руками."},
    {H, "The mayor it is.", "Значит, к мэру."},
};
inline const DialogLines T50_WaitBoatman = {
    {Mizeron, "Where's my boatman?", "Где мой лодочник?"},
    {H, "On the way.", "Уже в пути."},
};
inline const DialogLines T50_Done = {
    {Mizeron, "Good luck in the castle.", "Удачи в Замке."},
    {H, "Thanks.", "Спасибо."},
};
inline const DialogLines T50_Closed = {
    {Mizeron, "The market is closed for strangers.", "Рынок закрыт для чужаков."},
    {H, "Too bad.", "Жаль."},
};

// 51: the market's worker.
inline const DialogLines T51_Wool = {
    {Rich, "Can you start delivering wool to the miller again?",
     "Можете возобновить доставку шерсти к мельнику?"},
    {MarketWorker, "Carts need horses, horses need oats, oats need money. Ten thousand.",
     "Телегам нужны лошади, лошадям - овес, овсу - деньги. Десять тысяч."},
    {Rich, "Here. The miller is waiting.", "Держи. Мельник ждет."},
};
inline const DialogLines T51_Jack = {
    {MarketWorker, "Deliveries are decided with the boss. Wait for Rich.",
     "Поставки решаются с хозяином. Жди Рича."},
    {Jack, "I'll tell him.", "Передам ему."},
};
inline const DialogLines T51_Busy = {
    {MarketWorker, "Busy, busy.", "Занят, занят."},
    {H, "Okay.", "Ладно."},
};

// 53: the miller.
inline const DialogLines T53_First = {
    {H, "Greetings! Why has your flour disappeared from the market?",
     "Приветствую! А почему на рынке пропала ваша мука?"},
    {Miller, "My mill is stuck: the millstones need a new wool belt, and nobody brings wool.",
     "Мельница встала: жерновам нужен новый ремень из шерсти, а шерсть никто не везет."},
    {H, "The sheep are behind the workers' paddock. Jack will get some.",
     "Овцы за загоном рабочих. Иван раздобудет."},
};
inline const DialogLines T53_Wool = {
    {H, "Here is the sheep's wool.", "Вот овечья шерсть."},
    {Miller, "The mill turns again! But the market must send carts for the flour.",
     "Мельница снова крутится! Но рынок должен прислать телеги за мукой."},
    {H, "I'll talk to the market's worker.", "Поговорю с рабочим рынка."},
};
inline const DialogLines T53_Delivered = {
    {Miller, "The carts came! The flour goes to the market.",
     "Телеги приехали! Мука поехала на рынок."},
    {H, "Great! Mizeron will be pleased.", "Отлично! Мизерон будет доволен."},
};
inline const DialogLines T53_WaitWool = {
    {Miller, "No wool yet?", "Шерсти пока нет?"},
    {H, "Soon.", "Скоро будет."},
};
inline const DialogLines T53_WaitCarts = {
    {Miller, "The flour is ready, but no carts from the market.",
     "Мука готова, а телег с рынка нет."},
    {H, "I'll hurry them.", "Потороплю их."},
};
inline const DialogLines T53_Working = {
    {Miller, "The mill works, the flour goes to the market. Tell Mizeron.",
     "Мельница работает, мука идет на рынок. Скажи Мизерону."},
    {H, "Will do.", "Скажу."},
};
inline const DialogLines T53_Other = {
    {Miller, "Don't disturb me, I'm busy with my mill.", "Не мешай, я мельницей занят."},
    {H, "Sorry.", "Извини."},
};

// 54: the sheep.
inline const DialogLines T54_Wool = {
    {Jack, "So, take a little wool from them.", "Так, возьмем немного шерсти с них."},
    {Jack, "A bag of wool for the miller!", "Мешок шерсти для мельника!"},
};
inline const DialogLines T54_Rich = {
    {Rich, "Sheep. Jack knows how to shear them.", "Овцы. Стричь их умеет Иван."},
    {Rich, "Not my job.", "Не моё это дело."},
};
inline const DialogLines T54_NoNeed = {
    {Jack, "Nice sheep. No need to shear them now.", "Хорошие овцы. Стричь их сейчас не нужно."},
    {Jack, "Baa.", "Бе-е."},
};

// 55: the beetle.
inline const DialogLines T55_Beetle = {
    {H,
     "Oh! A beetle. A dung beetle, I bet. I need to find its owner to take it away. It’s blocking "
     "the way.",
     "О! Жук. Наверняка навозный. Надо найти его хозяина, чтобы его убрал. Оно мешает проходу."},
    {H, "Someone lives in the house nearby.", "Кто-то живет в доме неподалеку."},
};
inline const DialogLines T55_Again = {
    {H, "The beetle is still here. Its master lives nearby.",
     "Жук все еще тут. Его хозяин живет рядом."},
    {H, "Better find him.", "Надо его найти."},
};

// 56: the worker at his house.
inline const DialogLines T56_Beetle = {
    {Rich,
     "Hey, mister! There’s some creature on the road. Is it your pet? Get him out of the way.",
     "Мужик! там на дороге какая-то шняга. Это твой питомец? Убери его с дороги."},
    {Worker, "My beetle? He ran away again! I'll call him home.",
     "Мой жук? Опять сбежал! Сейчас позову домой."},
    {Rich, "Thanks. The road is free then.", "Спасибо. Значит, дорога свободна."},
};
inline const DialogLines T56_Hello = {
    {Worker, "Hello, neighbour.", "Здравствуй, сосед."},
    {H, "Hello.", "Привет."},
};
inline const DialogLines T56_Jack = {
    {Worker, "Let the boss come, I'm busy.", "Пусть хозяин придет, я занят."},
    {Jack, "Okay.", "Ладно."},
};

}  // namespace World1Dialogs
