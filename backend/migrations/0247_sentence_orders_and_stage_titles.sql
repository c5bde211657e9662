-- The other orders German allows for a sentence of sentence building, and the titles of the
-- sentence exercises' guided stages in every interface language.
--
-- Orders.
--
-- A sentence's stored order ("CumleYapi") is one of the orders a learner may build;
-- a moved adverbial, the subject after a fronted element or two adverbials exchanged
-- can give another order that is just as right. Each accepted order is a row here:
-- "dizilis" lists the positions of the sentence's tokens (indexes into "CumleYapi")
-- in the order's sequence, "cumle" is the order as text, written as it is shown
-- (its first word capitalised). Content: loaded by backend/seed, read-only to clients.

create table public.cumle_siralamalari (
  cumle_id integer not null references public."AlmancaCumlelerTablo" (id) on delete cascade,
  sira smallint not null check (sira >= 1),
  dizilis jsonb not null check (jsonb_typeof(dizilis) = 'array'),
  cumle text not null,
  primary key (cumle_id, sira)
);

alter table public.cumle_siralamalari enable row level security;
create policy icerik_okuma on public.cumle_siralamalari for select to anon, authenticated using (true);
revoke all on public.cumle_siralamalari from anon, authenticated;
grant select on public.cumle_siralamalari to anon, authenticated;

-- The accepted orders of a sentence besides the stored one, in their order.
create or replace function public.cumle_siralamalari_getir(p_sid integer)
returns table (sira smallint, dizilis text, cumle text)
language sql stable set search_path = pg_catalog, public as $$
  select s.sira, s.dizilis::text, s.cumle
  from public.cumle_siralamalari s
  where s.cumle_id = p_sid
  order by s.sira
$$;

revoke all on function public.cumle_siralamalari_getir(integer) from public, anon;
grant execute on function public.cumle_siralamalari_getir(integer) to authenticated;

-- The titles of the sentence exercises' guided stages in every interface language:
-- "aciklama" stays the German title, "aciklama_ceviri" holds the title per language
-- code ({"tr": …, "en": …, "de": …}); the client shows the learner's language and
-- falls back to "aciklama". The stage readers return it beside "aciklama" (as text).

alter table public.tempus_asamalari add column aciklama_ceviri jsonb not null default '{}'
  check (jsonb_typeof(aciklama_ceviri) = 'object');
alter table public.satzglied_asamalari add column aciklama_ceviri jsonb not null default '{}'
  check (jsonb_typeof(aciklama_ceviri) = 'object');
alter table public.cumle_asamalari add column aciklama_ceviri jsonb not null default '{}'
  check (jsonb_typeof(aciklama_ceviri) = 'object');

drop function public.tempus_modc_asama_getir(integer);
create function public.tempus_modc_asama_getir(p_asama_id integer)
returns table (asama_id integer, blok text, blok_sirasi integer, seviye text, tempuslar integer[],
               extras_blacklist text[], yapilar_blacklist text[], cevaplama_modu text, gecis_yuzdesi integer,
               aciklama text, aciklama_ceviri text)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
begin
  perform ic.kullanici_kimligi();
  return query
    select a.asama_id, a.blok, a.blok_sirasi, a.seviye, a.tempuslar, a.extras_blacklist, a.yapilar_blacklist,
           a.cevaplama_modu, a.gecis_yuzdesi, a.aciklama, a.aciklama_ceviri::text
    from tempus_asamalari a where a.asama_id = p_asama_id;
end
$$;

drop function public.satzglied_modc_asama_getir(integer);
create function public.satzglied_modc_asama_getir(p_asama_id integer)
returns table (asama_id integer, blok text, blok_sirasi integer, seviye text, roller text[], tempuslar integer[],
               extras_blacklist text[], yapilar_blacklist text[], cevaplama_modu text, gecis_yuzdesi integer,
               aciklama text, aciklama_ceviri text)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
begin
  perform ic.kullanici_kimligi();
  return query
    select a.asama_id, a.blok, a.blok_sirasi, a.seviye, a.roller, a.tempuslar, a.extras_blacklist,
           a.yapilar_blacklist, a.cevaplama_modu, a.gecis_yuzdesi, a.aciklama, a.aciklama_ceviri::text
    from satzglied_asamalari a where a.asama_id = p_asama_id;
end
$$;

drop function public.cumle_modc_asama_getir(integer);
create function public.cumle_modc_asama_getir(p_asama_id integer)
returns table (asama_id integer, blok text, blok_sirasi integer, seviye text, strukturler text[],
               kelime_sayisi_min integer, kelime_sayisi_max integer, tempuslar integer[],
               extras_blacklist text[], yapilar_blacklist text[], cevaplama_modu text, gecis_yuzdesi integer,
               aciklama text, aciklama_ceviri text)
language plpgsql stable set search_path = pg_catalog, public as $$
#variable_conflict use_column
begin
  perform ic.kullanici_kimligi();
  return query
    select a.asama_id, a.blok, a.blok_sirasi, a.seviye, a.strukturler, a.kelime_sayisi_min, a.kelime_sayisi_max,
           a.tempuslar, a.extras_blacklist, a.yapilar_blacklist, a.cevaplama_modu, a.gecis_yuzdesi, a.aciklama,
           a.aciklama_ceviri::text
    from cumle_asamalari a where a.asama_id = p_asama_id;
end
$$;

revoke all on function
  public.tempus_modc_asama_getir(integer),
  public.satzglied_modc_asama_getir(integer),
  public.cumle_modc_asama_getir(integer)
  from public, anon;
grant execute on function
  public.tempus_modc_asama_getir(integer),
  public.satzglied_modc_asama_getir(integer),
  public.cumle_modc_asama_getir(integer)
  to authenticated;
